// The state of the throw being settled and of the plate appearance, which the sheets share.
#pragma once

#include <QString>

#include <cstdint>

// The auxiliary dice thrown together before each throw is settled.
struct PlayDice {
    std::uint8_t PlayPercent1 = 0, PlayPercent2 = 0, PlayPercent3 = 0; // 1..100
    std::uint8_t FieldingRoll = 0; // 10..39
    std::uint8_t OutErrorRoll = 0; // 10..39
    std::uint8_t ErrorColumn = 0; // 1..5
    std::uint8_t PlayPercent4 = 0, PlayPercent5 = 0, PlayPercent6 = 0; // 1..100
    std::uint8_t FielderChoicePercent = 0; // 1..100
    std::uint8_t ErrorTypeRoll = 0; // 10..39
};

struct Play {
    // The sheet in force: "P", "PS", "B", "BBSO", "X", "XI", "Bt", "S" or "M".
    QString SheetCode;
    QString PreviousSheetCode;
    QString ResultCode; // the settled result of the throw
    QString PitcherModifier; // carried from the pitcher's chart; "BB" or "SO" on the batter's columns
    std::int16_t IntentionalWalkPending = 0;
    std::int16_t DiceThrow = 0; // 1..216
    std::int16_t ChartRoll = 0; // chart number 10..39 of the throw being settled; 0 for none
    std::int16_t AutoThrown = 0; // the throw was made by the sheet, not by a person
    PlayDice Dice;
    QString PlayFielderPos; // two characters: the fielder who handles the play
    QString ErrorFielderPos;
    QString ErrorCode; // "E", "E+", "E++", "ED"
};
