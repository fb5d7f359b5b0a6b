// The league rules window: its controls, their lists and the stored rules shown in them.
#include "settings/rules/windows/frmSettingsLeague.h"

#include "data/SeasonCaption.h"
#include "data/actual/ActualStats.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"
#include "settings/rules/LeagueRulesStore.h"
#include "settings/rules/RuleLists.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

// Places, in twips.
constexpr int BoxLeft = 240;
constexpr int BoxTop = 600;
constexpr int BoxPitch = 360;
constexpr int RestLeft[] = {4680, 9180}; // relievers, starters
constexpr int RestTop = 960;
constexpr int RestPitch = 420;
constexpr int ListHeight = 330;
constexpr int OutOfPosTop = 4320;
constexpr int OutOfPosPitch = 450;

const QString Caption = QStringLiteral("Tarquel PC Baseball - League Rules and Settings");

QLabel* whiteLabel(const QString& name, const QString& text, QRect place, QWidget* parent, bool bold = false)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(windowsFont(QStringLiteral("Arial"), 9, bold));
    setForeColor(*label, Palette::White);
    return label;
}

QComboBox* dropDownList(const QString& name, QRect place, QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(place);
    list->setFont(windowsFont(QStringLiteral("Arial"), 9));
    list->setEditable(false);
    list->setMaxVisibleItems(16);
    return list;
}

// Empties a list and adds the items, selecting `position` again when it is one of them.
void refill(QComboBox* list, const QStringList& items, int position = -1)
{
    list->clear();
    list->addItems(items);
    // Qt selects the first item added to an empty list, so the index is set here in every case.
    // With 10 items, position 9 is selected again, while 10 or the default -1 leaves the list
    // blank.
    list->setCurrentIndex(position < items.size() ? position : -1);
}

} // namespace

// Builds the controls first, then fills the lists, then shows the stored rules. The build methods
// set the pointers that the fill methods follow, and a position can only be selected in a list
// that has its items, so the three stages cannot trade places.
frmSettingsLeague::frmSettingsLeague(Program& program, SetYearOpener openSetYear, QWidget* parent)
    : QWidget(parent)
    , lblInstructions(whiteLabel(QStringLiteral("lblInstructions"),
          QStringLiteral("Apply League Rules and Settings, then Click Save."), twipsRect(240, 120, 13320, 330), this,
          true))
    , lblRelieverMaxIP(whiteLabel(
          QStringLiteral("lblRelieverMaxIP"), QStringLiteral("Reliever Max IP"), twipsRect(240, 6500, 1800, 255), this))
    , cmbRelieverMaxIP(dropDownList(QStringLiteral("cmbRelieverMaxIP"), twipsRect(2100, 6450, 1200, ListHeight), this))
    , lblPitcherRestReilief(whiteLabel(QStringLiteral("lblPitcherRestReilief"),
          QStringLiteral("Pitcher Rest Days: Relievers"), twipsRect(RestLeft[0], 600, 4300, 285), this, true))
    , lblPitcherRestStarters(whiteLabel(QStringLiteral("lblPitcherRestStarters"),
          QStringLiteral("Pitcher Rest Days: Starters"), twipsRect(RestLeft[1], 600, 4300, 285), this, true))
    , lblOutOfPos(whiteLabel(QStringLiteral("lblOutOfPos"),
          QStringLiteral("Default Defensive and Error Ratings For Players Out of Position"),
          twipsRect(4680, 3900, 8860, 285), this, true))
    , cmdRestDefaults(
          new CommandButton(QStringLiteral("cmdRestDefaults"), QStringLiteral("Pitcher Rest Defaults"), this))
    , cmdSave(new CommandButton(QStringLiteral("cmdSave"), QStringLiteral("&Save Changes"), this))
    , cmdCancel(new CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this))
    , program_(program)
    , openSetYear_(std::move(openSetYear))
{
    setObjectName(QStringLiteral("frmSettingsLeague"));
    setWindowTitle(Caption);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsSize(13800, 8100));
    setAttribute(Qt::WA_DeleteOnClose);
    ::setBackColor(*this, Palette::DarkGreen);
    lblInstructions->setAlignment(Qt::AlignCenter);
    lblOutOfPos->setAlignment(Qt::AlignCenter);

    buildRuleBoxes();
    buildRestBlock();
    buildOutOfPosLists();

    cmdRestDefaults->setGeometry(twipsRect(7800, 3180, 2400, 480));
    cmdSave->setGeometry(twipsRect(4200, 7200, 2100, 600));
    cmdCancel->setGeometry(twipsRect(7500, 7200, 2100, 600));
    for (CommandButton* button : {cmdRestDefaults, cmdSave, cmdCancel}) {
        button->setFont(windowsFont(QStringLiteral("Calibri"), 9, true));
        button->setColors(Palette::DarkBlue, Palette::White);
    }
    cmdCancel->setCancelRole();
    connect(cmdRestDefaults, &QPushButton::clicked, this, &frmSettingsLeague::restDefaultsClicked);
    connect(cmdSave, &QPushButton::clicked, this, &frmSettingsLeague::saveClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSettingsLeague::cancelClicked);

    centreOnScreen(*this);
    RemoveCloseMenu(this);
    FillLeagueRulesLists();
    // The reliever maximum must be filled before the rest lists, since FillPitcherRestLists takes
    // their length from its current position.
    FillRelieverMaxIPList();
    FillPitcherRestLists();
    ShowLeagueRules();
    setWindowTitle(Caption + QStringLiteral(":  ") + withSeasonWord(program_.season.ActiveSeasonName));
    // Showing the stored rules is no change by the user, so the window starts with nothing to
    // save; markChanged reverses both settings.
    RulesChanged = false;
    cmdSave->setEnabled(false);
    setWindowPicture(*this, QStringLiteral("chalkboard_background_full_page.jpg"));
}

void frmSettingsLeague::buildRuleBoxes()
{
    int top = BoxTop;
    for (const RuleBox& rule : ruleBoxes()) {
        auto* box = new QCheckBox(this);
        box->setObjectName(rule.control);
        box->setGeometry(twipsRect(BoxLeft, top, 285, 285));
        QLabel* label = whiteLabel(QStringLiteral("lbl") + rule.control.mid(3), rule.label,
            twipsRect(BoxLeft + 360, top + 15, 3900, 270), this);
        // Both maps are read with at(), which throws for a name without an entry, so names that
        // the handlers look up, such as ActualUsageBox and StaminaBox, must be among ruleBoxes().
        boxes_[rule.control] = box;
        boxLabels_[rule.control] = label;
        // setChecked does not emit clicked, so ShowLeagueRules and the handlers can tick boxes
        // without running ruleBoxClicked again. The lambda holds its own copy of the name.
        connect(box, &QCheckBox::clicked, this, [this, name = rule.control] { ruleBoxClicked(name); });
        top += BoxPitch;
    }
}

void frmSettingsLeague::buildRestBlock()
{
    struct Column {
        RestList list;
        const char* label;
        int labelOffset, labelWidth, listOffset, listWidth;
    };
    const Column columns[] = {{RestList::IPFrom, "IP From", 0, 680, 700, 900},
        {RestList::IPTo, "IP To", 1680, 520, 2220, 900}, {RestList::Days, "Days", 3200, 480, 3700, 660}};
    for (RestGroup group : {RestGroup::Relievers, RestGroup::Starters}) {
        const int left = RestLeft[group == RestGroup::Relievers ? 0 : 1];
        // Lines count from 1 for the control names but from 0 in the arrays, hence line - 1 when
        // the pointer is stored.
        for (int line = 1; line <= RestLinesPerGroup; ++line) {
            const int top = RestTop + (line - 1) * RestPitch;
            for (const Column& column : columns) {
                const QString name = restListName(column.list, group, line);
                whiteLabel(QStringLiteral("lbl") + name.mid(3), QString::fromLatin1(column.label),
                    twipsRect(left + column.labelOffset, top + 30, column.labelWidth, 270), this);
                QComboBox* list
                    = dropDownList(name, twipsRect(left + column.listOffset, top, column.listWidth, ListHeight), this);
                restLists(column.list, group)[size_t(line - 1)] = list;
                connect(list, &QComboBox::activated, this, &frmSettingsLeague::markChanged);
            }
        }
    }
    // This list has a handler of its own because a new maximum also changes the length of the
    // relievers' innings lists.
    connect(cmbRelieverMaxIP, &QComboBox::activated, this, &frmSettingsLeague::relieverMaxClicked);
}

void frmSettingsLeague::buildOutOfPosLists()
{
    // Index i means the same rule in outOfPosRules, in both list arrays and in the form's position
    // arrays, so all of them must keep one order.
    for (size_t i = 0; i < OutOfPosCount; ++i) {
        const OutOfPosRule& rule = outOfPosRules()[i];
        const int top = OutOfPosTop + int(i) * OutOfPosPitch;
        // The label is named after its list with the first three letters exchanged, so
        // cmbCOutOfPos gets lblCOutOfPos.
        whiteLabel(QStringLiteral("lbl") + rule.ratingList.mid(3), rule.ratingLabel,
            twipsRect(4680, top + 30, 2400, 270), this);
        ratingLists[i] = dropDownList(rule.ratingList, twipsRect(7140, top, 900, ListHeight), this);
        whiteLabel(QStringLiteral("lbl") + rule.letterList.mid(3), rule.letterLabel,
            twipsRect(8880, top + 30, 2400, 270), this);
        letterLists[i] = dropDownList(rule.letterList, twipsRect(11340, top, 900, ListHeight), this);
        for (QComboBox* list : {ratingLists[i], letterLists[i]})
            connect(list, &QComboBox::activated, this, &frmSettingsLeague::markChanged);
    }
}

// Fills the lists whose items do not depend on the rules. The relievers' innings lists are left to
// FillPitcherRestLists, as their length follows the reliever maximum. The old position is read as
// an argument, before refill clears the list.
void frmSettingsLeague::FillLeagueRulesLists()
{
    for (const auto* lists : {&cmbIPFromS, &cmbIPToS})
        for (QComboBox* list : *lists)
            refill(list, inningsItems(), list->currentIndex());
    for (const auto* lists : {&cmbDaysR, &cmbDaysS})
        for (QComboBox* list : *lists)
            refill(list, restDaysItems(), list->currentIndex());
    for (QComboBox* list : ratingLists)
        refill(list, outOfPosRatingItems());
    for (QComboBox* list : letterLists)
        refill(list, errorLetterItems());
}

void frmSettingsLeague::FillRelieverMaxIPList()
{
    refill(cmbRelieverMaxIP, relieverMaxItems(), relieverMaxPosition(program_.rules.RelieverMaxIPOuts));
}

void frmSettingsLeague::FillPitcherRestLists()
{
    // The maximum comes from the list on screen, not from program_.rules, so a choice not saved
    // yet already limits the rest lists.
    const int maxOuts = relieverMaxOutsOf(cmbRelieverMaxIP->currentIndex());
    // Items are cut from the end only, so position p still means p outs in the shortened list: 10
    // items run from "0" to "3.0", which is 9 outs.
    const QStringList items = inningsItems().mid(0, relieverInningsItemCount(maxOuts));
    for (const auto* lists : {&cmbIPFromR, &cmbIPToR})
        for (QComboBox* list : *lists)
            refill(list, items, keptPosition(list->currentIndex(), int(items.size())));
}

void frmSettingsLeague::ShowLeagueRules()
{
    // While this is set relieverMaxClicked does nothing, so filling the window cannot count as a
    // change by the user.
    ShowingRules = true;
    // Stays false when the stats cannot be read: the error is logged and the window goes on as for
    // a season without actual stats. Otherwise both the at bats and the pitched outs must be above
    // 0.
    bool hasActualStats = false;
    try {
        const ActualStatsSet actual = LoadActualStats(*program_.season.SeasonDb, QString(), true);
        hasActualStats = actual.ActualTeamAB > 0 && actual.ActualTeamIPOuts > 0;
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("ShowLeagueRules")), error);
    }
    const ShownRules shown = showLeagueRules(program_.rules, hasActualStats);
    // showLeagueRules can report a change of era kind before the user has clicked anything. The
    // flag then leads to the era window after Save, and leaveWithoutSaving drops it.
    if (shown.switchedEraKind)
        program_.flags.SetYearFromLeagueRules = true;
    const LeagueRulesForm& form = shown.form;
    for (const auto& [name, ticked] : form.ticked)
        boxes_.at(name)->setChecked(ticked);
    boxes_.at(ActualUsageBox)->setVisible(form.actualUsageShown);
    boxLabels_.at(ActualUsageBox)->setVisible(form.actualUsageShown);
    // The order matters: the maximum sets the length of the relievers' lists, the refill supplies
    // their items, and only then can showRestLines select in them. A position past the end would
    // leave a list blank.
    cmbRelieverMaxIP->setCurrentIndex(form.relieverMaxPosition);
    FillPitcherRestLists();
    showRestLines(form.rest);
    for (size_t i = 0; i < OutOfPosCount; ++i) {
        ratingLists[i]->setCurrentIndex(form.ratingPositions[i]);
        letterLists[i]->setCurrentIndex(form.letterPositions[i]);
    }
    ShowingRules = false;
}

std::array<QComboBox*, RestLinesPerGroup>& frmSettingsLeague::restLists(RestList list, RestGroup group)
{
    const bool relievers = group == RestGroup::Relievers;
    return list == RestList::IPFrom ? (relievers ? cmbIPFromR : cmbIPFromS)
        : list == RestList::IPTo    ? (relievers ? cmbIPToR : cmbIPToS)
                                    : (relievers ? cmbDaysR : cmbDaysS);
}

QComboBox* frmSettingsLeague::restList(RestList list, RestGroup group, int line) const
{
    return const_cast<frmSettingsLeague*>(this)->restLists(list, group)[size_t(line)];
}

// A list without a selection gives -1, which goes into the RestLine as it is, so the code that
// checks and converts the lines has to expect it.
RestLines frmSettingsLeague::currentRestLines() const
{
    RestLines lines;
    for (RestGroup group : {RestGroup::Relievers, RestGroup::Starters})
        for (int line = 0; line < RestLinesPerGroup; ++line)
            lines.group(group)[size_t(line)] = {restList(RestList::IPFrom, group, line)->currentIndex(),
                restList(RestList::IPTo, group, line)->currentIndex(),
                restList(RestList::Days, group, line)->currentIndex()};
    return lines;
}

// Selecting by setCurrentIndex emits no activated and so does not mark a change;
// restDefaultsClicked calls markChanged itself for that reason.
void frmSettingsLeague::showRestLines(const RestLines& lines)
{
    for (RestGroup group : {RestGroup::Relievers, RestGroup::Starters})
        for (int line = 0; line < RestLinesPerGroup; ++line) {
            const RestLine& shown = lines.group(group)[size_t(line)];
            restList(RestList::IPFrom, group, line)->setCurrentIndex(shown.from);
            restList(RestList::IPTo, group, line)->setCurrentIndex(shown.to);
            restList(RestList::Days, group, line)->setCurrentIndex(shown.days);
        }
}

LeagueRulesForm frmSettingsLeague::currentForm() const
{
    LeagueRulesForm form;
    for (const auto& [name, box] : boxes_)
        form.ticked[name] = box->isChecked();
    // isHidden tells whether the box itself was hidden; isVisible would also be false while the
    // window is not on screen.
    form.actualUsageShown = !boxes_.at(ActualUsageBox)->isHidden();
    form.relieverMaxPosition = cmbRelieverMaxIP->currentIndex();
    form.rest = currentRestLines();
    for (size_t i = 0; i < OutOfPosCount; ++i) {
        form.ratingPositions[i] = ratingLists[i]->currentIndex();
        form.letterPositions[i] = letterLists[i]->currentIndex();
    }
    return form;
}

frmSettingsLeague* openLeagueRulesWindow(Program& program, SetYearOpener openSetYear)
{
    try {
        if (const ActionResult checked = checkLeagueRulesTables(seasonDatabase(program)); !checked.ok()) {
            program.messages().setDialogColors(DialogScheme::Warning);
            program.messages().msgBox(checked.message, MsgButtons::OKOnly, MsgIcon::Exclamation, checked.title);
            return nullptr;
        }
    } catch (const DbError& error) {
        WriteErrorLog(
            program, windowErrorLocation(QStringLiteral("frmSettingsLeague"), QStringLiteral("Form_Load")), error);
        // A database error is only logged, without a message box; the caller gets nullptr as it
        // does for a failed table check.
        return nullptr;
    }
    // The caller has to show the window. It has no parent and deletes itself on close through
    // WA_DeleteOnClose, so the pointer must not be used after that.
    return new frmSettingsLeague(program, std::move(openSetYear));
}
