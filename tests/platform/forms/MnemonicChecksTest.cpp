// The check every window the tests open passes: no letter that two of its controls answer to.
#include "support/MnemonicChecks.h"

#include "platform/forms/CommandButton.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QWidget>

#include <gtest/gtest.h>

// Builds a window of buttons, a check box, labels and tabs whose letters clash on purpose, then
// compares the whole list from duplicateMnemonics before and after some of them are hidden.
TEST(MnemonicChecks, ALetterTwoShownControlsAnswerToIsFound)
{
    QWidget window;
    new CommandButton("chkRestart", "&Restart League", &window);
    auto* results = new CommandButton("chkResults", "&Results", &window);
    new QCheckBox("&Remember", &window);
    auto* name = new QLabel("&Name:", &window);
    name->setObjectName("lblName");
    name->setBuddy(new QLineEdit(&window));
    auto* tabs = new QTabBar(&window);
    tabs->setObjectName("tabs");
    tabs->addTab("&National");
    // A doubled ampersand is a literal one, so this tab claims no letter and R has three
    // claimants, not four.
    tabs->addTab("Rock && Roll");
    new QLabel("&Unbound", &window); // no buddy: no key
    new CommandButton("cmdCancel", "Cancel", &window);

    EXPECT_EQ(duplicateMnemonics(window),
        QStringList({"Alt+N: lblName \"&Name:\", tabs tab 0 \"&National\"",
            "Alt+R: chkRestart \"&Restart League\", chkResults \"&Results\", QCheckBox \"&Remember\""}));

    // The window itself is never shown, so the check has to go by what was hidden explicitly. N
    // drops to one claimant and leaves the list; R keeps two.
    results->hide();
    tabs->setTabVisible(0, false);
    EXPECT_EQ(
        duplicateMnemonics(window), QStringList({"Alt+R: chkRestart \"&Restart League\", QCheckBox \"&Remember\""}))
        << "a hidden control or tab takes no key";
}
