// Values assigned to typed fields: rounding, ranges and text sizes of the original engine.
#include "DatabaseTestSupport.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldAssignment.h"

#include <optional>

TEST(FieldAssignment, WholeNumbersRoundHalfToEvenWithinTheirRange)
{
    // The cases sit on the edges of each range. A tie goes to the even neighbour: 254.5 becomes
    // 254, 2.5 becomes 2 and 3.5 becomes 4. The range applies to the rounded number, so 32767.5,
    // whose even neighbour is 32768, overflows an Integer. Text is read as a number first, then
    // rounded the same way.
    const struct {
        FieldType type;
        Value assigned;
        std::optional<qint64> stored; // none: overflow
    } cases[] = {
        {FieldType::Byte, 255, 255},
        {FieldType::Byte, 256, std::nullopt},
        {FieldType::Byte, -1, std::nullopt},
        {FieldType::Byte, 254.5, 254},
        {FieldType::Integer, 2.5, 2},
        {FieldType::Integer, 3.5, 4},
        {FieldType::Integer, "-2.5", -2},
        {FieldType::Integer, 32767, 32767},
        {FieldType::Integer, 32767.5, std::nullopt},
        {FieldType::Integer, -32769, std::nullopt},
        {FieldType::Long, 0.4 * 11, 4},
        {FieldType::Long, 2147483647, 2147483647},
        {FieldType::Long, 2147483648LL, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto label = fieldTypeName(c.type).toStdString() + " " + c.assigned.toText().toStdString();
        if (c.stored) {
            EXPECT_EQ(assignedFieldValue(c.type, 0, c.assigned), Value(*c.stored)) << label;
            continue;
        }
        // A case without a stored value must throw. ADD_FAILURE records a miss and lets the loop
        // go on, where FAIL would leave the test and hide the remaining cases.
        try {
            assignedFieldValue(c.type, 0, c.assigned);
            ADD_FAILURE() << label << " should overflow";
        } catch (const DbError& error) {
            EXPECT_EQ(error.code(), DbErrorCode::Overflow) << label;
        }
    }
}

TEST(FieldAssignment, TextFieldsHoldAtMostTheirSizeInCharacters)
{
    EXPECT_EQ(assignedFieldValue(FieldType::Text, 3, "abc"), Value("abc"));
    // The ñ takes two bytes in UTF-8, so this text is four bytes long but three characters, and it
    // fits.
    EXPECT_EQ(assignedFieldValue(FieldType::Text, 3, QString::fromUtf8("Peñ")), Value(QString::fromUtf8("Peñ")))
        << "characters, not bytes";
    try {
        assignedFieldValue(FieldType::Text, 3, "abcd");
        FAIL() << "four characters do not fit Text(3)";
    } catch (const DbError& error) {
        EXPECT_EQ(error.code(), DbErrorCode::FieldTooSmall);
        EXPECT_EQ(error.number(), 3163);
    }
    // A number given to a Text field is turned into its text before it is measured: 12.5 becomes
    // four characters, within the six allowed. A Null stays Null and does not become an empty
    // text.
    EXPECT_EQ(assignedFieldValue(FieldType::Text, 6, 12.5), Value("12.5"));
    EXPECT_TRUE(assignedFieldValue(FieldType::Text, 3, Value()).isNull());
}

TEST(FieldAssignment, NumbersKeepTheirFieldsPrecision)
{
    EXPECT_EQ(assignedFieldValue(FieldType::Double, 0, 243.8), Value(243.8));
    // A Single narrows the number to a float and gives it back as a double, so 0.1 comes back as
    // about 0.0000000015 more than 0.1. A Double keeps every digit.
    EXPECT_EQ(assignedFieldValue(FieldType::Single, 0, 0.1), Value(double(0.1f)));
    // Any yes is kept as 1, even when given as -1.
    EXPECT_EQ(assignedFieldValue(FieldType::Boolean, 0, -1), Value(1));
    EXPECT_THROW(assignedFieldValue(FieldType::Double, 0, "NA"), DbError);
}

using FieldAssignmentThroughRecordsets = ScratchDatabase;

TEST_F(FieldAssignmentThroughRecordsets, AnUnfitValueIsRefusedAtAssignmentAndNothingIsStored)
{
    createPlayers();
    auto rs = db->openTable("Players", {.where = "playerName = ?", .params = {"Ripken"}});
    // One edit takes two refused values and then a good one. The refusals come from setField, not
    // update, and must leave the edit open, so that update still writes the row with Age at its
    // old 24.
    rs.edit();
    EXPECT_THROW(rs.setField("Age", 300), DbError);
    // playerName is declared with 50 characters, so 51 is the shortest text that does not fit.
    EXPECT_THROW(rs.setField("playerName", QString(51, QLatin1Char('x'))), DbError);
    rs.setField("oppH", 12.5);
    rs.update();
    EXPECT_EQ(db->scalar("SELECT Age FROM Players WHERE playerName = 'Ripken'").toInt64(), 24);
    EXPECT_EQ(db->scalar("SELECT oppH FROM Players WHERE playerName = 'Ripken'").toInt64(), 12);
}
