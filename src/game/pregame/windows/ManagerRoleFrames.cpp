// The manager-role frames.
#include "game/pregame/windows/ManagerRoleFrames.h"

#include "platform/forms/Colors.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/ui/Palette.h"
#include "program/GameSettings.h"

#include <QGroupBox>
#include <QRadioButton>

namespace {

// Builds six frames of two option buttons from one table and converts between the checked buttons
// and a ManagerRoles value. An index from 0 to 5 ties it together: Specs, frames, computer, human
// and roleAt share one order, visitors in 0 to 2 and the home team in 3 to 5. The constructor
// fills the arrays, show checks buttons from given roles, and read turns the checked buttons back
// into roles, where true means the computer manages.
constexpr std::uint32_t FrameBack = Palette::Brown;
constexpr int FrameLeft[2] = {480, 5160};
constexpr int FrameWidth = 4215;
constexpr int FrameHeight = 615;
constexpr int FramePitch = 840;

struct FrameSpec {
    const char* frame;
    const char* caption;
    int leadingBlanks;
    const char* computer;
    const char* human;
};

// Visitors' three, then the home team's, in the order of ManagerRoles' fields.
constexpr FrameSpec Specs[6] = {
    {"framVisitorLineups", "Visitor Team Lineups", 25, "optRdCompLineups", "optRdHumanLineups"},
    {"framVisitorSubs", "Visitor Team Subsitutions", 18, "optRdCompSubs", "optRdHumanSubs"},
    {"framVisitorGame", "Visitor Team Game Play", 20, "optRdCompGame", "optRdHumanGame"},
    {"framHomeLineups", "Home Team Lineups", 25, "optHomeCompLineups", "optHomeHumanLineups"},
    {"framHomeSubs", "Home Team Subsitutions", 18, "optHomeCompSubs", "optHomeHumanSubs"},
    {"framHomeGame", "Home Team Game Play", 20, "optHomeCompGame", "optHomeHumanGame"},
};

// Returns a reference, so read can assign through the same mapping that show reads from. For i =
// 4, 4 < 3 fails and picks Home, and 4 % 3 = 1 picks Subs.
bool& roleAt(ManagerRoles& roles, int i)
{
    SideRoles& side = i < 3 ? roles.Visitor : roles.Home;
    return i % 3 == 0 ? side.Lineups : i % 3 == 1 ? side.Subs : side.Game;
}

} // namespace

ManagerRoleFrames::ManagerRoleFrames(QWidget* window, int topTwips, double optionFontSize)
{
    for (int i = 0; i < 6; ++i) {
        const FrameSpec& spec = Specs[i];
        auto* frame = new QGroupBox(
            QString(spec.leadingBlanks, QLatin1Char(' ')) + QLatin1String(spec.caption) + QString(30, QLatin1Char(' ')),
            window);
        frame->setObjectName(QLatin1String(spec.frame));
        // i / 3 chooses the column and i % 3 the row: i = 5 lies at left 5160 and 2 * 840 = 1680
        // twips below topTwips.
        frame->setGeometry(twipsRect(FrameLeft[i / 3], topTwips + (i % 3) * FramePitch, FrameWidth, FrameHeight));
        frame->setFont(windowsFont(QStringLiteral("Calibri"), 9.75, true));
        setBackColor(*frame, FrameBack);
        setForeColor(*frame, Palette::White);
        frame->setAutoFillBackground(true);
        frames[size_t(i)] = frame;
        const struct {
            const char* name;
            const char* caption;
            int left;
            // A reference to the member array, so the store at the end of the loop lands in
            // computer or human itself.
            std::array<QRadioButton*, 6>& buttons;
        } options[] = {{spec.computer, "Computer Manager", 240, computer}, {spec.human, "Human Manager", 2160, human}};
        for (const auto& option : options) {
            // The frame is the parent, which makes its two buttons exclude each other without
            // touching those of the other frames.
            auto* button = new QRadioButton(QLatin1String(option.caption), frame);
            button->setObjectName(QLatin1String(option.name));
            button->setGeometry(twipsRect(option.left, 270, 1860, 285));
            button->setFont(windowsFont(QStringLiteral("Calibri"), optionFontSize));
            setForeColor(*button, Palette::White);
            option.buttons[size_t(i)] = button;
        }
    }
}

ManagerRoles ManagerRoleFrames::read() const
{
    // Only the computer button is asked, so a frame with neither button checked reads as human.
    ManagerRoles roles;
    for (int i = 0; i < 6; ++i)
        roleAt(roles, i) = computer[size_t(i)]->isChecked();
    return roles;
}

void ManagerRoleFrames::show(const ManagerRoles& roles)
{
    setEnabled(true);
    // roleAt needs a non-const object, hence the copy. Checking one button unchecks its partner.
    ManagerRoles shown = roles;
    for (int i = 0; i < 6; ++i)
        (roleAt(shown, i) ? computer : human)[size_t(i)]->setChecked(true);
}

void ManagerRoleFrames::setEnabled(bool enabled)
{
    for (QGroupBox* frame : frames)
        frame->setEnabled(enabled);
}

double roleOptionFontSize(const QWidget& window)
{
    return screenArea(window).size() == QSize(1024, 768) ? 8 : 9;
}

ManagerRoles settingsRoles(const GameSettings& settings)
{
    // The settings are numbers, and a value other than 0 means the computer. The braces follow the
    // field order: visitors first, then lineups, substitutions and game play.
    return {{settings.CompRoadMgrLineups != 0, settings.CompRoadMgrSubs != 0, settings.CompRoadMgrGame != 0},
        {settings.CompHomeMgrLineups != 0, settings.CompHomeMgrSubs != 0, settings.CompHomeMgrGame != 0}};
}
