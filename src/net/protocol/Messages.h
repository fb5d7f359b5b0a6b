// One struct per kind of message, with the fields its sender writes and its receiver reads.
#pragma once

#include "net/protocol/Catalogue.h"

#include <QChar>
#include <QString>

#include <array>
#include <variant>
#include <vector>

// A message without fields: ACK, Done, GGS, PSV, RCG and the others of form Bare.
struct BareMessage {
    MessageCode code;
    bool operator==(const BareMessage&) const = default;
};

// OK: the guest's hello, with the protocol version it speaks.
struct Hello {
    int version = 1;
    bool operator==(const Hello&) const = default;
};

inline constexpr int kProtocolVersion = 1;

// A start-up record: its fields as text, read by the record's own codec.
struct StartupRecord {
    MessageCode code;
    std::vector<QString> fields;
    bool operator==(const StartupRecord&) const = default;
};

// GPR: the chart number, the sheet it was read on and every other throw of the play.
struct PlayResult {
    int chartRoll = 10;
    QString sheet;
    int tensDie = 1;
    int unitDie1 = 0;
    int unitDie2 = 0;
    int narrativePct = 1;
    int animationPct = 1;
    int coverFielderPct = 1;
    int fieldingRoll = 10;
    int outfielderPct = 1;
    int mdThrowPct = 1;
    int reservedPct = 1;
    int runnerPct = 1;
    int errorColumn = 1;
    int errorChanceRoll = 10;
    int errorKindRoll = 10;
    QString modifier;
    QString runnerChoice;
    bool operator==(const PlayResult&) const = default;
};

// GSR: the state of the game, for the other copy to compare with its own.
struct SanityResult {
    QString sheet;
    QChar halfInning = QLatin1Char('V');
    int inning = 1;
    int outs = 0;
    int batterUp = 1;
    int runnerOnFirst = 0;
    int runnerOnSecond = 0;
    int runnerOnThird = 0;
    bool pitcherTired = false;
    bool pitcherNearlyTired = false;
    int halfInningRuns = 0;
    int visitorRuns = 0;
    int visitorHits = 0;
    int visitorErrors = 0;
    int homeRuns = 0;
    int homeHits = 0;
    int homeErrors = 0;
    bool operator==(const SanityResult&) const = default;
};

// GDV (the visitors' fielding decision) or GDH (the home side's).
struct DefensiveDecisionMessage {
    QChar side = QLatin1Char('V');
    QString result; // "G" or "DP"
    bool letRunScore = false; // "Y"
    bool operator==(const DefensiveDecisionMessage&) const = default;
};

// GBR: the lineup slots on third, second and first after a manager decision (0: empty).
struct BaseRunners {
    int onThird = 0;
    int onSecond = 0;
    int onFirst = 0;
    bool operator==(const BaseRunners&) const = default;
};

// GBT (column 1..4, "S" or "Z"), GSB (column 1..18, "2", "3" or "H"), GMD (column 1..6, runner
// "", "1", "2" or "B").
struct SheetChoice {
    MessageCode code;
    int column = 1;
    QString choice;
    bool operator==(const SheetChoice&) const = default;
};

// LCC: the lineup slots changed during the game, in the order they were changed.
struct LineupChangesMessage {
    std::vector<int> changedSlots;
    bool operator==(const LineupChangesMessage&) const = default;
};

struct LineupSlotFields {
    qint32 playerID = 0;
    QString position = QStringLiteral("  "); // two characters
    QString playerType = QStringLiteral(" "); // "B", "P", or " " when unset
    qint16 slotValue = 0;
    bool operator==(const LineupSlotFields&) const = default;
};

// LVL or LHL: one lineup of a side.
struct LineupMessage {
    QChar side = QLatin1Char('V');
    int index = 1;
    qint32 lineupID = 0;
    std::array<LineupSlotFields, 9> battingSlots;
    qint32 playerIDP = 0;
    bool operator==(const LineupMessage&) const = default;
};

// CG, CL, CW or QG with its free text.
struct TextMessageFields {
    MessageCode code;
    QString text;
    bool operator==(const TextMessageFields&) const = default;
};

using Message = std::variant<BareMessage, Hello, StartupRecord, PlayResult, SanityResult, DefensiveDecisionMessage,
    BaseRunners, SheetChoice, LineupChangesMessage, LineupMessage, TextMessageFields>;

MessageCode codeOf(const Message& message);
