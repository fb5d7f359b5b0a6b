// The era window.
#include "settings/rules/windows/frmSetYear.h"

#include "data/SeasonCaption.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/MainMenu.h"
#include "program/Program.h"
#include "ui/services/RemoveCloseMenu.h"

#include <QComboBox>
#include <QLabel>

namespace {

// Lets the user pick an era for each league of the season and holds the picks in ChosenEraID until
// Save. The constructor builds three hidden rows and words them for year effects or defensive
// eras; fillLists then shows and fills a row for each league found. A pick in a list goes through
// eraChosen into ChosenEraID, which saveClicked hands over as a whole. Save and Cancel both end in
// returnToOpener, where SetYearFromLeagueRules decides who gets control back. The constructor
// reads the same flag, so it must not change while the window is open.
constexpr int RowTops[EraLeagueCount] = {1200, 1950, 2700};

const QString YearEffectsCaption = QStringLiteral("Tarquel PC Baseball - Choose Year Effects");
const QString YearEffectsLabel = QStringLiteral("Select Year Effects for");

QLabel* whiteLabel(const QString& name, const QString& text, QRect place, double points, bool bold, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    label->setFont(windowsFont(QStringLiteral("Verdana"), points, bold));
    setForeColor(*label, Palette::White);
    return label;
}

} // namespace

frmSetYear::frmSetYear(Program& program, std::function<void()> returnToLeagues, QWidget* parent)
    : QWidget(parent)
    , Label2(whiteLabel(QStringLiteral("Label2"), QStringLiteral("Select a Year for leagues(s), then Click Save."),
          twipsRect(0, 0, 8535, 330), 11.25, true, this))
    , cmdSave(new CommandButton(QStringLiteral("cmdSave"), QStringLiteral("&Save "), this))
    , cmdCancel(new CommandButton(QStringLiteral("cmdCancel"), QStringLiteral("Cancel"), this))
    , program_(program)
    , returnToLeagues_(std::move(returnToLeagues))
{
    setObjectName(QStringLiteral("frmSetYear"));
    setWindowTitle(YearEffectsCaption);
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(twipsSize(8610, 4950));
    // close() frees the window together with its child controls, so nobody may use a pointer to it
    // after returnToOpener.
    setAttribute(Qt::WA_DeleteOnClose);
    ::setBackColor(*this, Palette::DarkGreen);
    Label2->setAlignment(Qt::AlignCenter);

    for (int row = 0; row < EraLeagueCount; ++row) {
        const QString number = QString::number(row + 1);
        lblEra[size_t(row)] = whiteLabel(QStringLiteral("lblEra") + number, YearEffectsLabel,
            twipsRect(300, RowTops[row], 4215, 285), 9, false, this);
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("cmbEra") + number);
        list->setGeometry(twipsRect(4800, RowTops[row], 3300, 360));
        list->setFont(windowsFont(QStringLiteral("Verdana"), 9.75));
        list->setEditable(false);
        cmbEra[size_t(row)] = list;
        // activated fires for a choice by the user, not for setCurrentIndex, so fillLists has to
        // record its preselected era itself.
        connect(list, &QComboBox::activated, this, [this, row] { eraChosen(row); });
        // A row stays hidden until fillLists finds its league; a season with two leagues shows two
        // rows.
        lblEra[size_t(row)]->hide();
        list->hide();
    }
    cmdSave->setGeometry(twipsRect(2100, 3900, 1500, 600));
    cmdCancel->setGeometry(twipsRect(4500, 3900, 1500, 600));
    cmdSave->setFont(windowsFont(QStringLiteral("Calibri"), 8.25, true));
    cmdCancel->setFont(windowsFont(QStringLiteral("Calibri"), 8.25));
    for (CommandButton* button : {cmdSave, cmdCancel})
        button->setColors(Palette::DarkBlue, Palette::White);
    cmdCancel->setCancelRole();
    connect(cmdSave, &QPushButton::clicked, this, &frmSetYear::saveClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSetYear::returnToOpener);

    centreOnScreen(*this);
    RemoveCloseMenu(this);
    const EraKind kind = eraKindOf(program_.rules);
    const QString season = withSeasonWord(program_.season.ActiveSeasonName);
    // The wording has to be settled before fillLists runs, because that appends the league's name
    // to whatever text the label then holds.
    if (kind == EraKind::DefensiveEras) {
        setWindowTitle(QStringLiteral("Set Defensive Era: ") + season);
        for (QLabel* label : lblEra)
            label->setText(QStringLiteral("Select Defensive Era for"));
        Label2->setText(QStringLiteral("Select a Defensive Era for leagues(s), then Click Save."));
    } else {
        setWindowTitle(YearEffectsCaption + QStringLiteral(":  ") + season);
    }
    try {
        Database& seasonDb = seasonDatabase(program_);
        // The eras are cleared before fillLists reads the league rows; in the other order the
        // lists would be preselected from eras of the kind just left.
        if (program_.flags.SetYearFromLeagueRules)
            ClearLeagueEras(seasonDb);
        fillLists(seasonDb, *program_.CommonDb, kind);
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("Form_Load")), error);
    }
    setWindowPicture(*this, QStringLiteral("chalkboard_background_full_page.jpg"));
}

void frmSetYear::fillLists(Database& season, Database& common, EraKind kind)
{
    const std::vector<EraChoice> choices = eraChoices(common, kind);
    for (const LeagueEraRow& league : leagueEraRows(season)) {
        // lgIdx counts from 1, so league 3 uses row 2; a number outside 1 to 3 has no row.
        const auto row = size_t(league.lgIdx - 1);
        QLabel* label = lblEra[row];
        label->setText(label->text() + QStringLiteral(":  ") + league.lgName);
        label->show();
        QComboBox* list = cmbEra[row];
        list->show();
        list->clear();
        // The id travels as item data, so eraChosen can read it back after the local choices are
        // gone.
        for (const EraChoice& choice : choices)
            list->addItem(choice.name, choice.id);
        const int preselected = preselectedChoice(choices, league.EraID);
        // Adding the first item makes Qt select it, so this call is needed even for -1, which
        // leaves the list blank and ChosenEraID at 0.
        list->setCurrentIndex(preselected);
        if (preselected >= 0)
            ChosenEraID[row] = choices[size_t(preselected)].id;
    }
}

void frmSetYear::eraChosen(int row)
{
    const QVariant id = cmbEra[size_t(row)]->currentData();
    // With no item selected currentData is invalid, and 0 is kept, the value chosenEra reports for
    // none.
    ChosenEraID[size_t(row)] = id.isValid() ? id.toInt() : 0;
}

void frmSetYear::saveClicked()
{
    try {
        SaveLeagueChoices(seasonDatabase(program_), ChosenEraID);
    } catch (const DbError& error) {
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("SaveLeagueChoices")), error);
        return;
    }
    returnToOpener();
}

void frmSetYear::returnToOpener()
{
    if (program_.flags.SetYearFromLeagueRules) {
        // The flag has done its work and is dropped here; left set, the next era window would
        // clear the eras again.
        program_.flags.SetYearFromLeagueRules = false;
        if (program_.mainMenu)
            program_.mainMenu->returnToMainMenu();
    } else if (returnToLeagues_) {
        returnToLeagues_();
    }
    close();
}
