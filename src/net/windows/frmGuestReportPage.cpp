/*
 * Shows one saved report page in a window of its own, or a warning when the page has no usable
 * path or no file. openGuestReportPage() finds the path and creates the window; the window reads
 * the file once while it is built and deletes itself on closing. The caller's `closed` callback
 * runs on both ways out, after the warning or from the window's destructor.
 */
#include "net/windows/frmGuestReportPage.h"

#include "net/windows/InternetWindowLook.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Placement.h"
#include "program/Program.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// A browser that loads no resource: the page's pictures, style sheets and links stay unfetched.
class PageBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // The document asks here for whatever the page refers to; the empty answer keeps local files
    // out as well as remote ones.
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

QString pageTitle(GuestReportPage page)
{
    switch (page) {
    case GuestReportPage::BattingLeaders:
        return QStringLiteral("Batting Leaders");
    case GuestReportPage::PitchingLeaders:
        return QStringLiteral("Pitching Leaders");
    case GuestReportPage::Standings:
        return QStringLiteral("Standings");
    case GuestReportPage::LeagueStats:
        return QStringLiteral("League Stats");
    case GuestReportPage::TeamStats:
        return QStringLiteral("Team Stats");
    }
    return {};
}

} // namespace

frmGuestReportPage::frmGuestReportPage(
    const QString& path, const QString& title, std::function<void()> closed, QWidget* parent)
    : QWidget(parent)
    , txtPage(new PageBrowser(this))
    , cmdClose(internetButton("cmdClose", QStringLiteral("&Close"), this))
    , closed_(std::move(closed))
{
    setObjectName(QStringLiteral("frmGuestReportPage"));
    setWindowTitle(title);
    // Closing destroys the window, and the destructor is what runs `closed_`.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window);
    txtPage->setObjectName(QStringLiteral("txtPage"));
    txtPage->setReadOnly(true);
    txtPage->setOpenLinks(false);
    txtPage->setOpenExternalLinks(false);
    // The host's tables give their columns a few percent of a narrow table and no spacing: a
    // cell keeps its text on one line rather than breaking "Won" or ".000", apart from the next.
    txtPage->setWordWrapMode(QTextOption::NoWrap);
    // Must come before setHtml(): a default style sheet has no effect on text already in the
    // document.
    txtPage->document()->setDefaultStyleSheet(QStringLiteral("td { padding-right: 6px; }"));
    QFile file(path);
    // Reads no more than kMaxGuestPageBytes, so a longer page is cut off there. A file that cannot
    // be opened leaves the page blank.
    if (file.open(QIODevice::ReadOnly))
        txtPage->setHtml(QString::fromUtf8(file.read(kMaxGuestPageBytes)));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtPage);
    layout->addWidget(cmdClose, 0, Qt::AlignRight);
    resize(900, 640);
    centreOnScreen(*this);
    cmdClose->setCancelRole();
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

frmGuestReportPage::~frmGuestReportPage()
{
    if (closed_)
        closed_();
}

frmGuestReportPage* openGuestReportPage(
    Program& program, GuestReportPage page, std::function<void()> closed, QWidget* parent)
{
    // The enum value is the index, so GuestPages needs an entry for each page.
    const QString& name = program.net.GuestPages[std::size_t(page)];
    const auto path = name.isEmpty() ? std::nullopt : guestPagePath(program.app.DataPath, name);
    if (!path || !QFile::exists(*path)) {
        program.messages().setDialogColors(DialogScheme::GameWarning);
        program.messages().msgBox(QStringLiteral("Report not available to Internet Guest - file not found"),
            MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Game Play Reports"));
        if (closed)
            closed();
        return nullptr;
    }
    // The window owns itself from here on; the returned pointer is good only until it closes.
    auto* window = new frmGuestReportPage(*path, pageTitle(page), std::move(closed), parent);
    window->show();
    return window;
}
