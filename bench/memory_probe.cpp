// Resident memory over a long evening: the real main window on the real settings store plays
// match after match, driven as a person drives it (tiles dragged with the mouse, the draw button
// clicked, now and then a new match asked for in the middle of one), and every window the game
// opens (notices, message boxes, the score sheet, the match's result) is answered by its button.
//
//   memory_probe [--hands N] [--every K]
//
// Prints the resident memory (VmRSS, and RssAnon, the heap's part) at the start (the window shown,
// the first hand dealt, nothing played), after the first hand and every K hands, then one line of
// figures.

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "command_line.h"
#include "core/places.h"
#include "support/seeded_random.h"
#include "ui/main_window.h"
#include "ui/qt_settings_store.h"

namespace corvanda::bench {
namespace {

long StatusKiB(const char* field) {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) return line.mid(static_cast<int>(std::strlen(field))).trimmed().split(' ').front().toLong();
    return -1;
}

// Answers each modal window as soon as it shows: a message box with its default button (Yes to
// abandoning a match), the game's own windows with their one button.
class ModalAnswerer : public QObject {
public:
    std::map<std::string, long> shown;

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        auto* window = qobject_cast<QDialog*>(object);
        if (event->type() != QEvent::Show || !window || !window->isModal()) return false;
        ++shown[window->metaObject()->className()];
        QTimer::singleShot(0, window, [window] {
            QAbstractButton* button = nullptr;
            if (auto* box = qobject_cast<QMessageBox*>(window)) {
                button = box->defaultButton() ? box->defaultButton() : box->buttons().front();
            } else {
                button = window->findChild<QPushButton*>("Command1");
            }
            if (button) QTest::mouseClick(button, Qt::LeftButton);
        });
        return false;
    }
};

QPoint CentreOf(Point p) { return {p.x + 10, p.y + 10}; }

// One thing the person does when the game waits for them.
class Person {
public:
    Person(ui::MainWindow& window, unsigned seed) : window_(window), game_(window.GameState()), random_(seed) {}

    void Act() {
        if (!game_.GetMatch().Active() || random_.Pick(400) == 0) return NewMatch();
        if (random_.Pick(10) != 0 && DragAFittingTile()) return;
        QTest::mouseClick(window_.Table()->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    }

private:
    void NewMatch() { window_.findChild<QAction*>("SubNew_1")->trigger(); }

    bool DragAFittingTile() {
        for (Slot s{1}; s <= game_.PlayerHand().LastSlot(); ++s)
            for (Cell c{0}; c <= game_.LastCell(); ++c)
                if (game_.DragEnter(HighPicture(s), c) == DragSign::Drop) {
                    Drag(HighPicture(s) - static_cast<int>(random_.Pick(2)), c);
                    return true;
                }
        return false;
    }

    void Drag(Picture picture, Cell cell) {
        ui::TableWidget& table = *window_.Table();
        const BoardCell& target = Item(game_.Cells(), cell);
        QTest::mousePress(&table, Qt::LeftButton, {}, CentreOf(PlayerHalfPlace(picture)));
        QTest::mouseMove(&table, CentreOf({target.Left, target.Top}));
        QTest::mouseRelease(&table, Qt::LeftButton, {}, CentreOf({target.Left, target.Top}));
    }

    ui::MainWindow& window_;
    Game& game_;
    testing::SeededRandom random_;
};

}  // namespace
}  // namespace corvanda::bench

int main(int argc, char** argv) {
    long hands = 500;
    long every = 50;
    using corvanda::command_line::Number;
    const corvanda::command_line::Program commandLine{
        "memory_probe",
        "Resident memory while the real main window plays match after match, driven as a person\n"
        "drives it, every window it opens answered by its button.",
        {{"--hands", "N", "hands played (default 500)", Number(hands, 2L)},
         {"--every", "K", "the memory printed every K hands (default 50)", Number(every, 1L)}}};
    if (const auto end = corvanda::command_line::Read(commandLine, argc, argv)) return *end;
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QTemporaryDir folder;
    corvanda::QtSettingsStore store(folder.filePath("corvanda.ini"));
    corvanda::testing::SeededRandom random(16);
    corvanda::ui::MainWindow window(store, random);
    corvanda::bench::ModalAnswerer answerer;
    app.installEventFilter(&answerer);
    corvanda::bench::Person person(window, 61);
    window.Start();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::printf("memory_probe: the window never showed\n");
        return 1;
    }

    const corvanda::Game& game = window.GameState();
    QTest::qWait(50);  // the first paints
    const long startRss = corvanda::bench::StatusKiB("VmRSS:");
    const long startAnon = corvanda::bench::StatusKiB("RssAnon:");
    std::printf("  at the start:     VmRSS %6ld KiB, RssAnon %6ld KiB\n", startRss, startAnon);
    long firstRss = -1, firstAnon = -1, peakRss = 0;
    long reported = 0;
    // HandsDealt() counts the deal of the hand in play: hand h is over once h + 1 have been dealt.
    while (game.HandsDealt() <= hands) {
        if (game.AcceptsInput() && !QApplication::activeModalWidget()) {
            person.Act();
        } else {
            QTest::qWait(1);
        }
        const long done = game.HandsDealt() - 1;
        if (done < 1 || done == reported || (done != 1 && done % every != 0)) continue;
        reported = done;
        const long rss = corvanda::bench::StatusKiB("VmRSS:");
        const long anon = corvanda::bench::StatusKiB("RssAnon:");
        if (done == 1) firstRss = rss, firstAnon = anon;
        peakRss = std::max(peakRss, rss);
        std::printf("  after hand %4ld: VmRSS %6ld KiB, RssAnon %6ld KiB\n", done, rss, anon);
        std::fflush(stdout);
    }
    const long rss = corvanda::bench::StatusKiB("VmRSS:");
    const long anon = corvanda::bench::StatusKiB("RssAnon:");
    peakRss = std::max(peakRss, rss);
    std::string windows;
    for (const auto& [name, n] : answerer.shown) windows += " " + name + "=" + std::to_string(n);
    std::printf("memory_probe hands=%ld start_rss_kib=%ld first_rss_kib=%ld last_rss_kib=%ld growth_kib=%ld "
                "start_growth_kib=%ld peak_growth_kib=%ld start_anon_kib=%ld first_anon_kib=%ld last_anon_kib=%ld "
                "anon_growth_kib=%ld peak_rss_kib=%ld windows:%s\n",
                hands, startRss, firstRss, rss, rss - firstRss, rss - startRss, peakRss - startRss, startAnon, firstAnon,
                anon, anon - firstAnon, peakRss, windows.c_str());
    std::fflush(stdout);
    // exit, not quit: quit closes the window, which asks the exit question.
    std::_Exit(0);
}
