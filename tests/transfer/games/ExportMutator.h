// Valid export files changed at random from a fixed seed, so that a failure repeats: bits flipped,
// bytes and the format's own tokens inserted, stretches removed, repeated or cut, digits changed.
#pragma once

#include <QByteArray>

#include <random>

namespace export_samples {

class Mutator {
public:
    explicit Mutator(std::uint32_t seed)
        : random_(seed)
    {
    }

    QByteArray mutate(QByteArray bytes)
    {
        const int changes = pick(1, 4);
        for (int i = 0; i < changes; ++i)
            change(bytes);
        return bytes;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    void change(QByteArray& bytes)
    {
        static const QByteArray tokens[]
            = {",", "\"", "\"\"", "\r\n", "\n", "\r", "-", "0", "9", "#TRUE#", "#FALSE#", "/", "\\", "..", "\xC3\xA9",
                "\xE9", "\x80", "32768", "-32769", "2147483648", "99/99/9999", " ", QByteArray(1, '\0')};
        const int at = bytes.isEmpty() ? 0 : pick(0, int(bytes.size()) - 1);
        switch (pick(0, 6)) {
        case 0: // flip a bit
            if (!bytes.isEmpty())
                bytes[at] = char(bytes[at] ^ (1 << pick(0, 7)));
            break;
        case 1: // a random byte
            bytes.insert(at, char(pick(0, 255)));
            break;
        case 2: // a token the format gives meaning to
            bytes.insert(at, tokens[pick(0, int(std::size(tokens)) - 1)]);
            break;
        case 3: // a stretch removed
            bytes.remove(at, pick(1, 12));
            break;
        case 4: // a stretch repeated
            bytes.insert(at, bytes.mid(at, pick(1, 40)));
            break;
        case 5: // cut short
            bytes.truncate(at);
            break;
        default: // a digit changed
            for (qsizetype i = at; i < bytes.size(); ++i)
                if (bytes[i] >= '0' && bytes[i] <= '9') {
                    bytes[i] = char('0' + pick(0, 9));
                    break;
                }
        }
    }

    std::mt19937 random_;
};

} // namespace export_samples
