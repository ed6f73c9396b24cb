/*
 * Requests a fixed plan of examples one at a time and gathers them as text, with a heading for
 * each set. The text is logged and written to one file after the last set. The work is a coroutine
 * on the session, so it can go on when the component that started it is gone.
 */
#include "exercises/export/SeqGenerator.h"

#include "app/session/Session.h"
#include "engine/core/Time.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/log/DebugEx.h"

#include <QDir>

namespace {

struct ExampleSet
{
    GameType gameType;
    QString name;
    int flag;
    Capacity capacity;
    int actions;
    int count;
};

// Comes to 21 sets and 280 examples: 14 sets of 10, then 4 and 3 sets of 20. The number in a name
// is worked out from the flag: flag 2 gives 7 and flag 8 gives 1, while 21 to 24 give 6 to 9.
std::vector<ExampleSet> Sets()
{
    using enum GameType;
    std::vector<ExampleSet> sets;
    for (const GameType kind : {Plus, Minus}) {
        for (int flag = 2; flag <= 8; ++flag)
            sets.push_back({kind, QString("друг %1").arg(9 - flag), flag, Capacity::One, 15, 10});
    }
    for (int flag = 21; flag <= 24; ++flag)
        sets.push_back({PlusMinus, QString("друг+брат %1").arg(flag - 15), flag, Capacity::Two, 10, 20});
    for (const GameType kind : {PlusMinus, Plus, Minus})
        sets.push_back({kind, "друг+брат 9", kind == PlusMinus ? 24 : 12, Capacity::Three, 5, 20});
    return sets;
}

QString Heading(const ExampleSet& set)
{
    const QString kind = set.gameType == GameType::PlusMinus ? "Дед"
                         : set.gameType == GameType::Plus    ? "Флаш+"
                                                             : "Флаш-";
    return QString("%1 %2; Разрядность:%3; Действий: %4; Количество: %5\n")
        .arg(kind, set.name, ToString(set.capacity), QString::number(set.actions), QString::number(set.count));
}

} // namespace

void SeqGenerator::OnStart()
{
    if (Session* session = Session::I())
        session->StartRoutine(Export(this));
    else
        SetOutcome("Pick an edition first: the examples come through its session.");
}

Routine SeqGenerator::Export(QPointer<SeqGenerator> view)
{
    const std::vector<ExampleSet> sets = Sets();
    QString text;
    for (size_t done = 0; const ExampleSet& set : sets) {
        text += Heading(set);
        const SequenceOrder order{{set.flag}, set.gameType, set.actions, set.capacity};
        for (int i = 0; i < set.count; ++i) {
            // The next request waits for this answer, so the examples keep their order, and
            // `order` stays alive in the coroutine for the lambda that refers to it.
            const SequenceResponse example = co_await Await<SequenceResponse>(
                [&](const auto& received) { Session::I()->RequestKelintaSequence(order, received); });
            text += '\t' + example.sequence.join(QString()) + '\n';
        }
        text += '\n';
        // The view may have been destroyed during a wait, so it is tested before each use.
        if (view)
            view->SetProgress(float(++done) / float(sets.size()));
    }
    Session::I()->PlayingStopped();
    co_await EndOfFrame();

    DebugEx::Log(text);
    // A slash in the local date would act as a folder separator in the path.
    const QString date = QLocale().toString(Time::Calendar().date(), QLocale::ShortFormat).replace('/', '.');
    const QString path = QDir::current().filePath("Примеры_" + date + ".txt");
    const bool isWritten = AtomicFile::Write(path, text.toUtf8());
    if (view)
        view->SetOutcome((isWritten ? "Written to " : "Cannot write ") + path);
}
