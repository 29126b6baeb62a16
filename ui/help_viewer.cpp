/*
 * Shows help pages in one window that is made when first needed. ShowContents and ShowContext
 * reload the document and go to a page. Go records the page in a history that position_ indexes,
 * and Render writes that page, or a message saying what is missing, into the browser. Present
 * places the window once and brings it to the front. Buttons, links and shortcuts all drive the
 * same GoTo, Back and Forward, so they share that history and its button states.
 */
#include "ui/help_viewer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/core/paths.h"

namespace pirol {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

const char kBaseStyle[] =
    "body { font-family: 'Liberation Sans', Arial, sans-serif; font-size: 11pt; }"
    "h1 { font-size: 16pt; color: #1f3f6f; }"
    "h2 { font-size: 14pt; color: #1f3f6f; }"
    "h3 { font-size: 12pt; }"
    "p.nav { margin-top: 14px; }"
    ".missing { color: #7a1f1f; }";

QString MessagePage(const QString& heading, const QString& body) {
  return QStringLiteral("<h2 class=\"missing\">%1</h2>%2").arg(heading, body);
}

}  // namespace

// The window has no parent, so the viewer deletes it; QPointer yields null if the window is
// already gone.
HelpViewer::~HelpViewer() { delete window_.data(); }

void HelpViewer::ShowContents(const std::string& helpFile) { Open(helpFile, kHelpContentsId); }

void HelpViewer::ShowContext(const std::string& helpFile, int contextId) {
  Open(helpFile, HelpTopicId(contextId));
}

void HelpViewer::Open(const std::string& helpFile, const std::string& page) {
  helpFile_ = helpFile;
  // A document that cannot be read leaves document_ empty, and Render then shows the missing-file
  // page instead of a topic.
  document_ = HelpDocument::Load(HostPath(helpFile));
  Go(page);
  Present();
}

void HelpViewer::GoTo(const std::string& page) {
  Go(page);
  Present();
}

void HelpViewer::Go(const std::string& page) {
  // Asking again for the page on show adds no step to go back over.
  if (history_.empty() || history_[position_] != page) {
    // Going on after Back drops the pages ahead. For example, with history a,b,c at position 0,
    // Go("d") cuts the history to a, then appends d, giving a,d at position 1.
    if (!history_.empty()) history_.resize(position_ + 1);
    history_.push_back(page);
    position_ = history_.size() - 1;
  }
  Render();
}

void HelpViewer::Back() {
  if (history_.empty() || position_ == 0) return;
  --position_;
  Render();
}

void HelpViewer::Forward() {
  // Also returns on an empty history, since 0 + 1 >= 0.
  if (position_ + 1 >= history_.size()) return;
  ++position_;
  Render();
}

void HelpViewer::Close() {
  if (window_) window_->close();
}

std::string HelpViewer::CurrentPage() const { return history_.empty() ? std::string() : history_[position_]; }

bool HelpViewer::CurrentPageFound() const {
  return document_ && !history_.empty() && document_->Find(history_[position_]) != nullptr;
}

void HelpViewer::MakeWindow() {
  // Made once; later calls keep the existing window and its connections.
  if (window_) return;
  auto* window = new QWidget(nullptr, Qt::Window);
  window->setObjectName("helpViewer");
  // Closing only hides the window, so the stored pointers stay valid and the next request shows it
  // again.
  window->setAttribute(Qt::WA_DeleteOnClose, false);
  window->resize(620, 600);

  auto* contents = new QPushButton(QStringLiteral("Inhalt"), window);
  auto* back = new QPushButton(window->style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Zurück"), window);
  auto* forward =
      new QPushButton(window->style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Vorwärts"), window);
  contents->setObjectName("contents");
  back->setObjectName("back");
  forward->setObjectName("forward");
  for (QPushButton* b : {contents, back, forward}) b->setAutoDefault(false);
  contents->setToolTip(QStringLiteral("Inhaltsverzeichnis der Hilfe (Alt+Pos1)"));
  back->setToolTip(QStringLiteral("Zur vorigen Seite (Alt+Links)"));
  forward->setToolTip(QStringLiteral("Zur nächsten Seite (Alt+Rechts)"));

  auto* browser = new QTextBrowser(window);
  browser->setObjectName("page");
  // The browser follows no link itself; the anchorClicked handler decides where a link leads.
  browser->setOpenLinks(false);
  browser->document()->setDocumentMargin(12);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(contents);
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch(1);
  auto* layout = new QVBoxLayout(window);
  layout->addLayout(buttons);
  layout->addWidget(browser, 1);

  QObject::connect(contents, &QPushButton::clicked, window, [this] { GoTo(kHelpContentsId); });
  QObject::connect(back, &QPushButton::clicked, window, [this] { Back(); });
  QObject::connect(forward, &QPushButton::clicked, window, [this] { Forward(); });
  // A link such as "#topic-42" goes to page "topic-42"; any other link does nothing.
  QObject::connect(browser, &QTextBrowser::anchorClicked, window, [this](const QUrl& url) {
    // Only links inside the document lead anywhere: the program goes on no network.
    if (url.hasFragment() && (url.path().isEmpty() || url.isRelative())) GoTo(url.fragment().toStdString());
  });
  auto shortcut = [window](const QKeySequence& keys, auto slot) {
    auto* s = new QShortcut(keys, window);
    QObject::connect(s, &QShortcut::activated, window, slot);
  };
  shortcut(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { Back(); });
  shortcut(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { Forward(); });
  shortcut(QKeySequence(Qt::ALT | Qt::Key_Home), [this] { GoTo(kHelpContentsId); });
  shortcut(QKeySequence(Qt::Key_Escape), [window] { window->close(); });

  // The pointers are set only once the whole window is built.
  window_ = window;
  browser_ = browser;
  contents_ = contents;
  back_ = back;
  forward_ = forward;
}

void HelpViewer::Render() {
  // Render can be the first call to need the window, as on the very first request.
  MakeWindow();
  const std::string page = CurrentPage();
  const QString file = Q(helpFile_).toHtmlEscaped();
  QString html;
  QString title = QStringLiteral("Hilfe");
  const HelpSection* section = document_ ? document_->Find(page) : nullptr;
  if (!document_) {
    html = MessagePage(
        QStringLiteral("Hilfedatei nicht gefunden"),
        QStringLiteral("<p>Die Hilfedatei <b>%1</b> wurde nicht gefunden oder kann nicht gelesen werden.</p>"
                       "<p>Die Hilfe wird mit dem Programm in den Ordner Pirol_07 installiert. Lassen Sie die "
                       "Installation noch einmal laufen; sie ergänzt fehlende Dateien und lässt Ihre Turniere "
                       "unberührt.</p>")
            .arg(file));
  } else if (!section) {
    // The page id chooses the wording. For "topic-42", substr(6) skips "topic-" and the message
    // reads "kein Thema Nummer 42"; any other id is quoted whole.
    const QString what = page == kHelpContentsId
                             ? QStringLiteral("kein Inhaltsverzeichnis")
                             : page.rfind("topic-", 0) == 0
                                   ? QStringLiteral("kein Thema Nummer %1").arg(Q(page.substr(6)).toHtmlEscaped())
                                   : QStringLiteral("keine Seite „%1“").arg(Q(page).toHtmlEscaped());
    QString body = QStringLiteral("<p>Die Hilfedatei <b>%1</b> enthält %2.</p>").arg(file, what);
    // The link is offered only when the contents page exists and is not itself the missing page;
    // its fragment goes back through the anchor handler.
    if (page != kHelpContentsId && document_->Find(kHelpContentsId))
      body += QStringLiteral("<p class=\"nav\"><a href=\"#contents\">Zum Inhaltsverzeichnis</a></p>");
    html = MessagePage(QStringLiteral("Thema nicht gefunden"), body);
  } else {
    html = Q(section->html);
    // The title becomes "Hilfe – heading"; it stays "Hilfe" when the section yields no heading.
    const std::string heading = page == kHelpContentsId ? std::string("Inhalt") : HelpHeading(section->html);
    if (!heading.empty()) title += QStringLiteral(" – ") + Q(heading);
  }
  // The base rules come first, so the document's own style sheet follows them and can override
  // them.
  browser_->document()->setDefaultStyleSheet(QString::fromUtf8(kBaseStyle) +
                                             (document_ ? Q(document_->Style()) : QString()));
  browser_->setHtml(QStringLiteral("<html><body>%1</body></html>").arg(html));
  window_->setWindowTitle(title);
  // For example, with three pages at position 1, both Back and Forward are enabled.
  back_->setEnabled(position_ > 0);
  forward_->setEnabled(position_ + 1 < history_.size());
}

void HelpViewer::Present() {
  if (!window_) return;
  // The window is placed only on first showing; after that the window keeps wherever the user
  // moved it.
  if (!placed_) {
    // First shown at the right of the screen, clear of the header panel and
    // the panels that sit at the left of the main window.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect free = screen->availableGeometry();
      // The size is capped at the free screen area less 40 by 80 pixels, then the window is set 12
      // pixels in from the right edge and 60 below the top.
      const QSize size = window_->size().boundedTo(free.size() - QSize(40, 80));
      window_->resize(size);
      window_->move(free.right() - size.width() - 12, free.top() + 60);
    }
    placed_ = true;
  }
  // A minimized window is restored first, so that showing and raising it takes effect.
  if (window_->isMinimized()) window_->showNormal();
  window_->show();
  window_->raise();
  window_->activateWindow();
}

HelpViewer& TheHelpViewer() {
  // Never deleted: its window may outlive every static object of the run.
  static HelpViewer* viewer = new HelpViewer;
  return *viewer;
}

}  // namespace pirol
