// The about window: version and release, the link to program updates, and this computer's
// processor, system, memory and free disk space.
#pragma once

#include <QDialog>
#include <QPointer>

class CommandButton;
class QLabel;
class UrlLabel;
struct Program;

// The attribution of the data the program ships, under their licences.
inline constexpr char DataAttributionText[]
    = "The 1985 season: Lahman Baseball Database, Copyright (C) Sean Lahman; Baseball Databank, Chadwick "
      "Baseball Bureau; licensed under CC BY-SA 3.0 (creativecommons.org/licenses/by-sa/3.0). The information "
      "used here was obtained free of charge from and is copyrighted by Retrosheet. Interested parties may "
      "contact Retrosheet at www.retrosheet.org.";

// The page of program updates that UrlLabel1 opens.
inline constexpr char ProgramUpdatesPage[] = "https://www.tarquel.example/updates";

// Shown modeless by the main window's About command, which disables the opener first; every way
// of closing the window (its button, Esc, the title bar's close box) deletes it and enables the
// opener again.
class aboutdialog : public QDialog {
    Q_OBJECT
public:
    aboutdialog(Program& program, QWidget* opener);

    QLabel* const imgLogo;
    QLabel* const Label4;
    QLabel* const lblSystemInformation;
    QLabel* const Lbl_SystemResources;
    QLabel* const Label5;
    QLabel* const Label2;
    UrlLabel* const UrlLabel1;
    QLabel* const Label1;
    QLabel* const Label3;
    CommandButton* const Command1;
    QLabel* const lblDataSources; // where the shipped season's data come from, and their licences

private:
    QPointer<QWidget> opener_;
};
