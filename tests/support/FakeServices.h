// Services that record what the program asked for instead of acting, for tests.
#pragma once

#include "program/Services.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Records every message box and answers from a script; with no scripted answer, the box's
// default button is pressed.
class RecordingMessageBoxes : public MessageBoxes {
public:
    std::vector<MessageBoxRequest> shown;
    std::deque<MsgAnswer> answers;
    // Runs as each box is put, while it would be on the screen.
    std::function<void(const MessageBoxRequest&)> whileShown;

    void answerNext(MsgAnswer answer) { answers.push_back(answer); }
    const MessageBoxRequest& last() const { return shown.back(); }

protected:
    MsgAnswer present(const MessageBoxRequest& request) override;
};

// Answers file choices from a script; an empty script cancels. A save takes the filter's first
// type.
class RecordingFileDialogs : public FileDialogs {
public:
    struct Request {
        QString kind; // "open", "save" or "folder"
        QString title;
        QString folder;
        QString filter;
    };
    std::vector<Request> asked;
    std::deque<std::optional<QString>> choices;

    std::optional<QString> openFile(const QString& title, const QString& folder, const QString& filter) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& folder) override;

protected:
    std::optional<SaveChoice> askSaveFile(const QString& title, const QString& folder, const QString& filter) override;

private:
    std::optional<QString> next(Request request);
};

// Answers colour choices from a script and records the colour each dialog opened on; an empty
// script cancels.
class RecordingColorDialogs : public ColorDialogs {
public:
    std::vector<std::uint32_t> openedOn;
    std::deque<std::optional<std::uint32_t>> choices;

    std::optional<std::uint32_t> chooseColor(std::uint32_t current) override;
};

class RecordingShell : public Shell {
public:
    QStringList urls;
    QStringList documents;
    QStringList mails; // "to|subject|body"
    QStringList workbooks;
    bool refusesDocuments = false; // openDocument finds no program for the file
    bool refusesUrls = false; // openUrl finds no program for the link

    bool openUrl(const QString& url) override;
    bool openDocument(const QString& path) override;
    bool openMail(const QStringList& to, const QString& subject, const QString& body) override;
    bool openWorkbook(const QString& path) override;
};

// Records the sounds started on the device and the MP3 player, and what was stopped.
class RecordingSound : public SoundOutput {
public:
    struct Played {
        QString path;
        SoundPlayer player;
        int limitMs;
    };
    std::vector<Played> played;
    int deviceCloses = 0;
    int mp3Stops = 0;
    int mp3LimitCancels = 0;

    void playOnDevice(const QString& path, SoundPlayer device, int limitMs) override
    {
        played.push_back({path, device, limitMs});
    }
    void closeDevice() override { ++deviceCloses; }
    void playMp3(const QString& path, int limitMs) override { played.push_back({path, SoundPlayer::Mp3, limitMs}); }
    void cancelMp3Limit() override { ++mp3LimitCancels; }
    void stopMp3() override { ++mp3Stops; }
};

// Waits that return at once and remember what was asked.
class InstantWaits : public Waits {
public:
    std::vector<double> waited;
    std::vector<bool> yielded; // for each wait, whether window events were to run during it
    void wait(double seconds, bool yieldToEvents) override
    {
        waited.push_back(seconds);
        yielded.push_back(yieldToEvents);
    }
};

// Dice that give scripted draws first and then a fixed sequence, so every test repeats.
class ScriptedDice : public Dice {
public:
    std::deque<float> script;
    int draws = 0;

    // The next draw is u itself.
    void scriptDraw(float u) { script.push_back(u); }
    // The next draw makes a throw of 1..range come out as result (the middle of its share).
    void scriptThrow(int result, int range) { script.push_back(float((result - 0.5) / range)); }
    float draw() override;

private:
    std::uint32_t fallback_ = 12345;
};

// A printer that answers its dialog from a script (an empty script prints) and records each page:
// the orientation and scale it was printed in and the window's controls visible at that moment.
class RecordingPrinting : public Printing {
public:
    struct Page {
        PageOrientation orientation;
        double scale;
        QStringList visibleControls; // object names of the visible controls, in child order
        bool windowNormal; // neither minimised nor maximised
    };
    std::vector<Page> printed;
    int dialogs = 0;
    std::deque<bool> choices; // false cancels the dialog
    QString failure; // printWidget fails with this reason when set
    PageOrientation current = PageOrientation::Portrait;

    bool choosePrinter(QWidget* parent) override;
    PageOrientation orientation() const override { return current; }
    void setOrientation(PageOrientation orientation) override { current = orientation; }
    QString printWidget(QWidget& widget, double scale) override;
};

// The recording services and direct access to each of them.
struct FakeServices {
    RecordingMessageBoxes* messages;
    RecordingFileDialogs* files;
    RecordingShell* shell;
    RecordingSound* sound;
    InstantWaits* waits;
    ScriptedDice* dice;
    RecordingPrinting* printing;
    RecordingColorDialogs* colors;

    // Builds the services; the pointers stay valid as long as the returned Services live.
    static Services make(FakeServices& fakes);
};
