/*
 * Damages wire text in repeatable ways, either inside one text or across the frames of a stream.
 * All choices come from a single random engine, so a result depends on the seed and on every draw
 * made before it, including calls to below from outside. Stream edits split the text at line
 * feeds, change the list of frames or pass one frame to the text edits, and join the pieces again.
 */
#include "SeededMutator.h"

#include "net/protocol/Catalogue.h"

#include <algorithm>

namespace {
// Listed as single characters and not as a string literal, so sizeof gives the exact number of
// entries with no extra terminator.
const char kBytes[] = {',', '%', '\n', '\r', '\0', '-', '0', '9', 'Y', 'V', ' ', '\xc3', '\xff'};

// Where the text has `c`, at random; -1 when it has none.
qsizetype somewhere(const QByteArray& text, char c, std::size_t draw)
{
    // The draw is reduced to one of the occurrences: for "a,b,c" and a draw of 5 there are two
    // commas, 5 % 2 is 1, and the second comma, at 3, is returned.
    const qsizetype count = text.count(c);
    if (count == 0)
        return -1;
    qsizetype wanted = qsizetype(draw % std::size_t(count));
    for (qsizetype at = 0; at < text.size(); ++at)
        if (text[at] == c && wanted-- == 0)
            return at;
    return -1;
}
} // namespace

SeededMutator::SeededMutator(std::uint32_t seed)
    : random_(seed)
{
    // Mutations pick from this list by position and size, so a code added to the catalogue changes
    // what a given seed produces.
    for (const CatalogueEntry& entry : catalogue())
        dictionary_.push_back(codeText(entry.code) + ',');
    for (const char* token : {"Y", "N", "%2C", "%0A", "Y,", "N,", ",", "\n"})
        dictionary_.push_back(token);
}

std::size_t SeededMutator::below(std::size_t n)
{
    return std::size_t(random_()) % n;
}

QByteArray SeededMutator::mutate(QByteArray text)
{
    const int edits = 1 + int(below(4));
    for (int i = 0; i < edits; ++i) {
        // For a text that is not empty this is the position of an existing byte, so the inserts
        // below land before a byte and not after the last one. An earlier edit may have emptied
        // the text, which is why the cases that overwrite a byte check for that.
        const qsizetype at = text.isEmpty() ? 0 : qsizetype(below(std::size_t(text.size())));
        switch (below(10)) {
        case 0:
            if (!text.isEmpty())
                text[at] = char(below(256));
            break;
        case 1:
            text.insert(at, kBytes[below(sizeof kBytes)]);
            break;
        case 2:
            text.remove(at, 1 + qsizetype(below(3)));
            break;
        case 3:
            text.truncate(at);
            break;
        case 4:
            text.insert(at, text.mid(at, 1 + qsizetype(below(8))));
            break;
        case 5:
            if (!text.isEmpty())
                text[at] = kBytes[below(sizeof kBytes)];
            break;
        case 6:
            text.insert(at, dictionary_[below(dictionary_.size())]);
            break;
        case 7: { // a field's text replaced by a token
            const qsizetype comma = somewhere(text, ',', random_());
            if (comma >= 0) {
                const qsizetype next = text.indexOf(',', comma + 1);
                // In "GBR,3,0,1" with the comma at 3, the next is at 5 and the single byte "3" is
                // replaced. After the last comma the length is 0, so the token goes in front of
                // the text there.
                text.replace(comma + 1, next < 0 ? 0 : next - comma - 1, dictionary_[below(dictionary_.size())]);
            }
            break;
        }
        case 8: { // cut at a comma: the rest of the frame, or one field, goes
            const qsizetype comma = somewhere(text, ',', random_());
            if (comma >= 0) {
                const qsizetype next = text.indexOf(',', comma + 1);
                if (next < 0 || below(2) == 0)
                    text.truncate(comma + 1);
                else
                    text.remove(comma + 1, next - comma);
            }
            break;
        }
        default: { // cut at a line end
            const qsizetype end = somewhere(text, '\n', random_());
            if (end >= 0)
                text.truncate(end + 1);
            break;
        }
        }
    }
    return text;
}

QByteArray SeededMutator::mutateFrames(const QByteArray& stream)
{
    std::vector<QByteArray> frames = splitFrames(stream);
    if (frames.empty())
        return mutate(stream);
    const std::size_t at = below(frames.size());
    switch (below(6)) {
    case 0:
        frames.erase(frames.begin() + std::ptrdiff_t(at));
        break;
    case 1:
        frames.insert(frames.begin() + std::ptrdiff_t(at), frames[at]);
        break;
    case 2:
        std::swap(frames[at], frames[below(frames.size())]);
        break;
    case 3:
        frames.resize(at + 1);
        break;
    default:
        // The edit can insert a line feed, so one frame may become two in the joined stream.
        frames[at] = mutate(frames[at]);
        break;
    }
    return joinFrames(frames);
}

std::vector<QByteArray> splitFrames(const QByteArray& stream)
{
    std::vector<QByteArray> frames;
    qsizetype start = 0;
    while (start < stream.size()) {
        const qsizetype end = stream.indexOf('\n', start);
        if (end < 0) {
            frames.push_back(stream.mid(start));
            break;
        }
        frames.push_back(stream.mid(start, end - start));
        start = end + 1;
    }
    return frames;
}

// Ends every frame with a line feed, including a last piece that had none: "a\nb" split and joined
// gives "a\nb\n".
QByteArray joinFrames(const std::vector<QByteArray>& frames)
{
    QByteArray stream;
    for (const QByteArray& frame : frames)
        stream += frame + '\n';
    return stream;
}
