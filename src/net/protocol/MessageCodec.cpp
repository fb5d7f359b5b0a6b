/*
 * Turns a Message into its wire text and back. encodeMessage visits the variant with Encoder;
 * decodeMessage finds the code in the channel's catalogue and branches on the entry's form: free
 * text, no fields, a record of plain texts, or typed fields. The read functions take fields in the
 * very order Encoder writes them, so a change to one side needs the same change on the other.
 * Below decodeMessage a refusal travels as a ProtocolFailure, which decodeMessage catches and
 * returns as a ProtocolError.
 */
#include "net/protocol/MessageCodec.h"

#include "net/protocol/FieldCodec.h"

#include <set>

namespace {

using C = MessageCode;

// Any code other than visitorCode counts as the home side, so callers must pass one code of the
// right pair.
QChar sideOfCode(MessageCode code, MessageCode visitorCode)
{
    return code == visitorCode ? QLatin1Char('V') : QLatin1Char('H');
}

// std::visit needs an overload for each alternative of Message, so a new kind of message does not
// compile until it is added here. Values are written as they stand; ranges are checked only when
// reading.
struct Encoder {
    QByteArray operator()(const BareMessage& m) const { return codeText(m.code) + ','; }
    QByteArray operator()(const Hello& m) const { return FieldWriter("OK").integer(m.version).message(); }
    QByteArray operator()(const StartupRecord& m) const
    {
        FieldWriter writer(codeText(m.code));
        for (const QString& field : m.fields)
            writer.text(field);
        return writer.message();
    }
    QByteArray operator()(const PlayResult& m) const
    {
        FieldWriter w("GPR");
        w.integer(m.chartRoll).text(m.sheet).integer(m.tensDie).integer(m.unitDie1).integer(m.unitDie2);
        w.integer(m.narrativePct).integer(m.animationPct).integer(m.coverFielderPct).integer(m.fieldingRoll);
        w.integer(m.outfielderPct).integer(m.mdThrowPct).integer(m.reservedPct).integer(m.runnerPct);
        w.integer(m.errorColumn).integer(m.errorChanceRoll).integer(m.errorKindRoll);
        w.text(m.modifier).text(m.runnerChoice);
        return w.message();
    }
    QByteArray operator()(const SanityResult& m) const
    {
        FieldWriter w("GSR");
        w.text(m.sheet).side(m.halfInning).integer(m.inning).integer(m.outs).integer(m.batterUp);
        w.integer(m.runnerOnFirst).integer(m.runnerOnSecond).integer(m.runnerOnThird);
        w.flag(m.pitcherTired).flag(m.pitcherNearlyTired).integer(m.halfInningRuns);
        w.integer(m.visitorRuns).integer(m.visitorHits).integer(m.visitorErrors);
        w.integer(m.homeRuns).integer(m.homeHits).integer(m.homeErrors);
        return w.message();
    }
    QByteArray operator()(const DefensiveDecisionMessage& m) const
    {
        // The side travels in the code and not as a field; sideOfCode restores it on reading.
        return FieldWriter(m.side == QLatin1Char('H') ? "GDH" : "GDV").text(m.result).flag(m.letRunScore).message();
    }
    QByteArray operator()(const BaseRunners& m) const
    {
        // The order is third, second, first, the reverse of the runners in GSR.
        return FieldWriter("GBR").integer(m.onThird).integer(m.onSecond).integer(m.onFirst).message();
    }
    QByteArray operator()(const SheetChoice& m) const
    {
        return FieldWriter(codeText(m.code)).integer(m.column).text(m.choice).message();
    }
    QByteArray operator()(const LineupChangesMessage& m) const
    {
        FieldWriter w("LCC");
        // The count goes first so that the reader can compare it with the fields that follow:
        // slots 3 and 7 give "LCC,2,3,7,".
        w.integer(qint64(m.changedSlots.size()));
        for (int slot : m.changedSlots)
            w.integer(slot);
        return w.message();
    }
    QByteArray operator()(const LineupMessage& m) const
    {
        FieldWriter w(m.side == QLatin1Char('H') ? "LHL" : "LVL");
        w.integer(m.index).integer(m.lineupID);
        for (const LineupSlotFields& slot : m.battingSlots)
            w.integer(slot.playerID).fixedText(slot.position, 2).fixedText(slot.playerType, 1).integer(slot.slotValue);
        w.integer(m.playerIDP);
        return w.message();
    }
    QByteArray operator()(const TextMessageFields& m) const { return textMessage(codeText(m.code), m.text); }
};

// The largest signed 32-bit value, so the casts to qint32 after a range check lose nothing.
constexpr qint64 kLongMax = 2147483647;

PlayResult readPlayResult(FieldReader& r)
{
    PlayResult m;
    m.chartRoll = int(r.number(10, 39));
    m.sheet = r.oneOf({"P", "PS", "B", "BBSO", "X", "XI", "Bt", "S", "M"});
    m.tensDie = int(r.number(1, 3));
    m.unitDie1 = int(r.number(0, 5));
    m.unitDie2 = int(r.number(0, 5));
    // The chart number is sent along with its dice and must match them: 2, 3 and 4 make 10 * 2 + 3
    // + 4 = 27. The error names field 3, the tens die, although field 5 was taken last.
    if (10 * m.tensDie + m.unitDie1 + m.unitDie2 != m.chartRoll)
        r.failField(3, QStringLiteral("dice do not make the chart number"));
    m.narrativePct = int(r.number(1, 100));
    m.animationPct = int(r.number(1, 100));
    m.coverFielderPct = int(r.number(1, 100));
    m.fieldingRoll = int(r.number(10, 39));
    m.outfielderPct = int(r.number(1, 100));
    m.mdThrowPct = int(r.number(1, 100));
    m.reservedPct = int(r.number(1, 100));
    m.runnerPct = int(r.number(1, 100));
    m.errorColumn = int(r.number(1, 5));
    m.errorChanceRoll = int(r.number(10, 39));
    m.errorKindRoll = int(r.number(10, 39));
    m.modifier = r.oneOf({"", "BB", "SO", "SwingK", "HRReduced", "HRIncreased"});
    // Has to come before the next field is taken, because fail() reports the field taken last,
    // here the modifier.
    if (m.sheet == QLatin1String("BBSO") && m.modifier != QLatin1String("BB") && m.modifier != QLatin1String("SO"))
        r.fail(QStringLiteral("the walk/strikeout sheet needs BB or SO"));
    m.runnerChoice = r.oneOf({"", "1", "2", "B"});
    return m;
}

SanityResult readSanityResult(FieldReader& r)
{
    SanityResult m;
    m.sheet = r.oneOf({"", "P", "PS", "B", "BBSO", "X", "XI", "Bt", "S", "M"});
    m.halfInning = r.side();
    m.inning = int(r.number(1, 99));
    m.outs = int(r.number(0, 3));
    m.batterUp = int(r.number(1, 9));
    // Sheet, half inning, inning, outs and batter are fields 1 to 5, so the runner on first is
    // field 6.
    const int firstRunnerField = 6;
    int* runners[] = {&m.runnerOnFirst, &m.runnerOnSecond, &m.runnerOnThird};
    // Starts with the batter, so a slot cannot bat and stand on a base at once. With batter 4 and
    // runners 0, 4, 0 the second insert attempt fails and field 6 + 1 = 7 is named. Empty bases
    // are 0 and may repeat.
    std::set<int> taken{m.batterUp};
    for (int i = 0; i < 3; ++i) {
        *runners[i] = int(r.number(0, 9));
        if (*runners[i] != 0 && !taken.insert(*runners[i]).second)
            r.failField(firstRunnerField + i, QStringLiteral("a slot twice on the field"));
    }
    m.pitcherTired = r.flag();
    m.pitcherNearlyTired = r.flag();
    // The order of these pointers is the wire order of the seven counts and must match Encoder.
    int* counts[] = {
        &m.halfInningRuns, &m.visitorRuns, &m.visitorHits, &m.visitorErrors, &m.homeRuns, &m.homeHits, &m.homeErrors};
    for (int* count : counts)
        *count = int(r.number(0, 32767));
    return m;
}

BaseRunners readBaseRunners(FieldReader& r)
{
    BaseRunners m;
    int* bases[] = {&m.onThird, &m.onSecond, &m.onFirst};
    std::set<int> taken;
    for (int i = 0; i < 3; ++i) {
        *bases[i] = int(r.number(0, 9));
        // Slots 3, 0, 3 fail at i = 2, so field 3, the runner on first, is named.
        if (*bases[i] != 0 && !taken.insert(*bases[i]).second)
            r.failField(i + 1, QStringLiteral("a slot on two bases"));
    }
    return m;
}

SheetChoice readSheetChoice(MessageCode code, FieldReader& r)
{
    SheetChoice m{code};
    switch (code) {
    case C::GBT:
        m.column = int(r.number(1, 4));
        m.choice = r.oneOf({"S", "Z"});
        break;
    case C::GSB:
        m.column = int(r.number(1, 18));
        m.choice = r.oneOf({"2", "3", "H"});
        break;
    // Serves GMD, the only other code readFields sends here.
    default:
        m.column = int(r.number(1, 6));
        m.choice = r.oneOf({"", "1", "2", "B"});
        break;
    }
    return m;
}

LineupChangesMessage readLineupChanges(FieldReader& r)
{
    LineupChangesMessage m;
    const int count = int(r.number(0, 20));
    // The count is field 1, so slots start at field 2. Count 3 with one slot names field 1 + 2 =
    // 3, the first one missing; count 1 with three slots also names 3, the first one too many.
    // Both tests run before any slot is read.
    if (r.remaining() < std::size_t(count))
        r.failField(int(r.remaining()) + 2, QStringLiteral("fewer slots than the count"));
    if (r.remaining() > std::size_t(count))
        r.failField(count + 2, QStringLiteral("more slots than the count"));
    for (int i = 0; i < count; ++i)
        m.changedSlots.push_back(int(r.number(1, 10)));
    return m;
}

LineupMessage readLineup(MessageCode code, FieldReader& r)
{
    LineupMessage m;
    m.side = sideOfCode(code, C::LVL);
    m.index = int(r.number(1, 255));
    m.lineupID = qint32(r.number(0, 32767));
    // Each of the nine slots takes four fields, which with the index, the lineup ID and the last
    // player ID makes 39.
    for (LineupSlotFields& slot : m.battingSlots) {
        slot.playerID = qint32(r.number(0, kLongMax));
        slot.position = r.fixedText(2);
        slot.playerType = r.fixedText(1);
        // fixedText has already padded an empty field to one blank, so an empty type passes as
        // unset.
        if (slot.playerType != QLatin1String("B") && slot.playerType != QLatin1String("P")
            && slot.playerType != QLatin1String(" "))
            r.fail(QStringLiteral("not a player type"));
        slot.slotValue = qint16(r.number(-32768, 32767));
    }
    m.playerIDP = qint32(r.number(0, kLongMax));
    return m;
}

StartupRecord readRecord(const CatalogueEntry& entry, FieldReader& r)
{
    StartupRecord m{entry.code};
    // A closed record with a single field is treated as a page line and gets the larger length
    // limit.
    const bool pageLine = entry.fieldCount == 1 && !entry.openEnded;
    // For an open-ended entry fieldCount is a minimum, otherwise it is exact. The number reported
    // is the first field missing or extra: with five expected, three received give 4 and seven
    // give 6.
    if (r.remaining() < std::size_t(entry.fieldCount)
        || (!entry.openEnded && r.remaining() != std::size_t(entry.fieldCount)))
        r.failField(
            int(std::min(r.remaining(), std::size_t(entry.fieldCount))) + 1, QStringLiteral("wrong field count"));
    while (!r.atEnd())
        m.fields.push_back(r.text(pageLine ? kMaxPageLineBytes : 4096));
    return m;
}

Message readFields(const CatalogueEntry& entry, FieldReader& r)
{
    switch (entry.code) {
    case C::OK:
        return Hello{int(r.number(0, 32767))};
    case C::GPR:
        return readPlayResult(r);
    case C::GSR:
        return readSanityResult(r);
    case C::GDV:
    case C::GDH: {
        DefensiveDecisionMessage m;
        m.side = sideOfCode(entry.code, C::GDV);
        m.result = r.oneOf({"G", "DP"});
        m.letRunScore = r.flag();
        return m;
    }
    case C::GBR:
        return readBaseRunners(r);
    case C::GBT:
    case C::GSB:
    case C::GMD:
        return readSheetChoice(entry.code, r);
    case C::LCC:
        return readLineupChanges(r);
    case C::LVL:
    case C::LHL:
        return readLineup(entry.code, r);
    default:
        // Reached by an entry of form Fields that has no case above. Field 0 stands for the
        // message as a whole.
        throw ProtocolFailure({QString::fromLatin1(entry.text), 0, QStringLiteral("no field codec")});
    }
}

// The raw fields after the code's comma: each is followed by a comma, the last one too.
std::vector<QByteArray> splitFields(const QByteArray& rest, const QString& code)
{
    std::vector<QByteArray> fields;
    // Nothing after the code's comma means no fields, whereas a single further comma means one
    // empty field.
    if (rest.isEmpty())
        return fields;
    // The unfinished field is the one after the last comma: "1,2" has one comma, so field 2 is
    // named. With this check passed, the loop below leaves no bytes over.
    if (!rest.endsWith(','))
        throw ProtocolFailure({code, int(rest.count(',')) + 1, QStringLiteral("field without its comma")});
    qsizetype start = 0;
    for (;;) {
        const qsizetype comma = rest.indexOf(',', start);
        if (comma < 0)
            break;
        fields.push_back(rest.mid(start, comma - start));
        start = comma + 1;
    }
    return fields;
}

} // namespace

// Kinds that serve several codes carry their code or derive it from the side; the others have a
// fixed one. The result must agree with the code Encoder writes for the same message.
MessageCode codeOf(const Message& message)
{
    struct Code {
        MessageCode operator()(const BareMessage& m) const { return m.code; }
        MessageCode operator()(const Hello&) const { return C::OK; }
        MessageCode operator()(const StartupRecord& m) const { return m.code; }
        MessageCode operator()(const PlayResult&) const { return C::GPR; }
        MessageCode operator()(const SanityResult&) const { return C::GSR; }
        MessageCode operator()(const DefensiveDecisionMessage& m) const
        {
            return m.side == QLatin1Char('H') ? C::GDH : C::GDV;
        }
        MessageCode operator()(const BaseRunners&) const { return C::GBR; }
        MessageCode operator()(const SheetChoice& m) const { return m.code; }
        MessageCode operator()(const LineupChangesMessage&) const { return C::LCC; }
        MessageCode operator()(const LineupMessage& m) const { return m.side == QLatin1Char('H') ? C::LHL : C::LVL; }
        MessageCode operator()(const TextMessageFields& m) const { return m.code; }
    };
    return std::visit(Code{}, message);
}

QByteArray encodeMessage(const Message& message)
{
    return std::visit(Encoder{}, message);
}

QByteArray receivedCode(const QByteArray& text)
{
    const qsizetype comma = text.indexOf(',');
    return comma < 0 ? QByteArray() : text.left(comma);
}

ProtocolResult<Message> decodeMessage(NetChannel channel, const QByteArray& text)
{
    const qsizetype comma = text.indexOf(',');
    // At most 8 bytes of the code go into an error, however long the received text is. The lookup
    // below uses the whole code, so a longer one cannot match by its first 8 bytes.
    const QString code = QString::fromLatin1(comma < 0 ? text.left(8) : text.left(std::min<qsizetype>(comma, 8)));
    // Refuses both a text without a comma and one that starts with a comma, whose code would be
    // empty.
    if (comma <= 0)
        return ProtocolError{code, 0, QStringLiteral("not a message")};
    const CatalogueEntry* entry = findCatalogueEntry(channel, QByteArrayView(text.constData(), comma));
    if (!entry)
        return ProtocolError{code, 0, QStringLiteral("unknown code")};
    const QByteArray rest = text.mid(comma + 1);
    try {
        switch (entry->form) {
        case MessageForm::Text: {
            // Free text is not split at commas; everything after the first comma is one value.
            auto value = unescapeField(rest);
            if (!value)
                return ProtocolError{code, 1, QStringLiteral("bad escape or not UTF-8")};
            if (value->size() > kMaxChatChars)
                return ProtocolError{code, 1, QStringLiteral("text too long")};
            return Message{TextMessageFields{entry->code, *value}};
        }
        case MessageForm::Bare:
            if (!rest.isEmpty())
                return ProtocolError{code, 1, QStringLiteral("extra fields")};
            return Message{BareMessage{entry->code}};
        case MessageForm::Record: {
            FieldReader reader(code, splitFields(rest, code));
            // Needs no endLine(), since readRecord checks the count and then takes every field.
            return Message{readRecord(*entry, reader)};
        }
        case MessageForm::Fields: {
            FieldReader reader(code, splitFields(rest, code));
            Message message = readFields(*entry, reader);
            // The field readers take a set number of fields, so extra ones show up only here,
            // before the message is handed on.
            reader.endLine();
            return message;
        }
        }
    } catch (const ProtocolFailure& failure) {
        // A message half filled when the check failed is dropped as the exception leaves the
        // block; only the error goes back.
        return failure.error();
    }
    return ProtocolError{code, 0, QStringLiteral("unknown form")};
}
