// The Lahman import's windows, from the main menu's file choice to the finished season: the
// wizard that holds what the pages share and leads from one to the next and back to the menu.
#pragma once

#include "transfer/lahman/import/ImportOptions.h"
#include "transfer/lahman/import/LahmanTeamList.h"
#include "transfer/lahman/windows/frmLahmanImport5.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class LahmanSource;
class SeasonBuild;
class SeasonGenerators;
class frmLahmanImport2;
class frmLahmanImport3;
class frmLahmanImport4;
struct FinishOutcome;
struct Program;

using SeasonGeneratorsFactory = std::function<std::unique_ptr<SeasonGenerators>()>;

inline constexpr char NoTeamsTitle[] = "Create League from Database Import";

// The main menu's "Create Season from Lahman Database" once a file is chosen: the menu has
// closed the active season's database, disabled itself, set LahmanImportActive and put the
// chosen file in program.flags.LahmanDbPath. Reads the file and returns the wizard's first page
// for the menu to show. A file that holds no teams (or cannot be read) is refused with a message
// and the menu comes back as after a cancelled choice: nothing is returned. An Access file is
// converted by accessReader (empty: this program).
QWidget* startLahmanImport(Program& program, SeasonGeneratorsFactory generators, const QString& accessReader = {});

class LahmanWizard : public QObject {
    Q_OBJECT
public:
    LahmanWizard(Program& program, std::unique_ptr<LahmanSource> source, SeasonGeneratorsFactory generators);
    ~LahmanWizard() override;

    Program& program() { return program_; }
    LahmanSource& source() { return *source_; }
    // The clubs of the Lahman database, their selection and season IDs (LahmanTeamList).
    LahmanTeamList& teams() { return teams_; }
    // The options page's choices, once it passed its checks.
    LahmanImportOptions options;

    // The pages, made when first shown; they stay loaded until the wizard ends, so that going
    // back and forth keeps what the user entered.
    frmLahmanImport2& teamsPage();
    frmLahmanImport3& optionsPage();
    frmLahmanImport4& confirmPage();

    // Hides and disables one page, enables and shows the next.
    void turnPage(QWidget& from, QWidget& to);

    // Cancel on a page: the pages are unloaded and the menu comes back with the active season.
    void cancel();
    // The import failed: the wizard ends as on Cancel, then the message says why.
    void importFailed(const QString& error);
    // The import built the season: the pages make way for the finish page, which shows the
    // teams text of the confirmation page, and the choices of a finish that failed before.
    void imported(std::unique_ptr<SeasonBuild> build, const QString& teamsText);
    // The finish sequence ran: the wizard ends, and the user is told where the season was
    // created and what the import and the finish could not do. A finish that failed left no
    // season: the user is told why, and the confirmation page comes back with every choice kept,
    // for Import to build the season again.
    void finished(const FinishOutcome& outcome);

    std::unique_ptr<SeasonGenerators> makeGenerators();

private:
    // Closes the Lahman database and the season being built, unloads every window of the import,
    // clears LahmanImportActive, activates the active season again and gives the menu back.
    void end();

    Program& program_;
    std::unique_ptr<LahmanSource> source_;
    SeasonGeneratorsFactory generators_;
    LahmanTeamList teams_;
    std::unique_ptr<SeasonBuild> build_;
    QPointer<frmLahmanImport2> teamsPage_;
    QPointer<frmLahmanImport3> optionsPage_;
    QPointer<frmLahmanImport4> confirmPage_;
    QPointer<frmLahmanImport5> finishPage_;
    std::optional<frmLahmanImport5::Choices> failedFinish_;
    bool ended_ = false;
};
