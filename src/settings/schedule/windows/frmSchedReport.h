// The schedule report window: each team's road and home games, in all and against each opponent.
#pragma once

#include <QDialog>

class CommandButton;
class GridView;
struct Program;

// Shown modeless by the schedule editor, which disables itself and is enabled again through
// closed(). OK, Close Window and Esc close it; it is a snapshot, built once by the opener
// (BuildScheduleReport on grdReport's grid).
class frmSchedReport : public QDialog {
    Q_OBJECT
public:
    explicit frmSchedReport(Program& program, QWidget* parent = nullptr);

    GridView* const grdReport;
    CommandButton* const cmdOkay;

signals:
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void applyReportColors(const Program& program);
};
