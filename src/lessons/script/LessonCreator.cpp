/*
 * Turns the text of a lesson script into steps and gives them their audio clips. CreateStates()
 * splits the text into rows and cells, and a RowReader fills one step from each row, with columns
 * that depend on the kind of step. The clips either come together with the text, in
 * CreateComplexLesson(), or are downloaded by the names the steps ask for. AddAudioInStates() then
 * matches them by name.
 */
#include "lessons/script/LessonCreator.h"

#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "lessons/player/LessonsController.h"
#include "lessons/script/LessonError.h"
#include "lessons/source/LessonDownloader.h"

namespace {

float Decimal(QString cell)
{
    // Both "2,5" and "2.5" give 2.5; a cell that is no number gives 0.
    return Numbers::ParseFloat(cell.replace(',', '.')).value_or(0);
}

/// Reads one row of a script.
class RowReader
{
public:
    explicit RowReader(QStringList cells) : _cells(std::move(cells)) {}

    LessonState Read()
    {
        // Read first, because ShowError() names the row by this number.
        _state.order = Numbers::ParseInt(Cell(0)).value_or(0);
        _state.typeAction = GetTypeAction(Cell(1));
        if (_state.typeAction == TypeAction::Audio)
            _state.audioStr = Cell(2);
        else if (_state.typeAction == TypeAction::Control)
            ReadControl();
        else
            ReadExample();
        return _state;
    }

private:
    // For example, "7;control;2,5;sums;plus;mind;2;a;b" gives order 7, a `checkTime` of 2.5, topic
    // "sums", a width of 2 and the operations "a" and "b", which are the keys looked up in the
    // statistics.
    void ReadControl()
    {
        _state.checkTime = Decimal(Cell(2));
        _state.topic = Cell(3);
        _state.gameType = GetGameType(Cell(4));
        _state.eabacus = GetFormat(Cell(5));
        _state.width = Numbers::ParseInt(Cell(6)).value_or(1);
        for (const QString& key : _cells.mid(7))
            _state.operations << key.trimmed();
    }

    // The cells up to index 10 must all be there, with "false" where a column has no value; from
    // index 11 on come the operations and markers, in any number.
    void ReadExample()
    {
        _state.checkTime = Decimal(Cell(2));
        _state.hintTime = Decimal(Cell(3));
        _state.eabacus = GetFormat(Cell(4));
        _state.inline_ = GetType(Cell(5));
        _state.topic = Cell(6) == u"false" ? QString() : Cell(6);
        _state.gameType = GetGameType(Cell(7));
        _state.opType = GetOpType(Cell(8));
        _state.opNum = GetOpNum(Cell(9));
        _state.audioStr = Cell(10);
        for (const QString& cell : _cells.mid(11))
            ReadOperationOrMarker(cell);
    }

    void ReadOperationOrMarker(QString cell)
    {
        // "set15" sets the flag and then goes on as "15", which becomes an operation. Three
        // characters are cut from the front, so the marker has to stand there.
        if (cell.contains("set")) {
            _state.setFirst = true;
            cell.remove(0, 3);
        }
        if (cell.contains("nullify")) {
            _state.nullify = true;
            // The zero takes its place among the operations, in the order of the cells.
            _state.operations << "0";
        } else if (cell.contains("hide")) {
            _state.hide = true;
        } else if (cell.contains("error")) {
            // "error4" gives 4, a step counted from 1, which ErrorState() turns into index 3.
            // Without a readable number it is 0, and there is no step to return to.
            _state.errorOrder = Numbers::ParseInt(cell.mid(5)).value_or(0);
        } else if (!cell.isEmpty()) {
            _state.operations << cell;
        }
    }

    TypeAction GetTypeAction(const QString& cell) const
    {
        return OneOf<TypeAction>("title", cell,
                                 {{"hands", TypeAction::Hands},
                                  {"abacus", TypeAction::Abacus},
                                  {"abacuse", TypeAction::AbacusE},
                                  {"mind", TypeAction::Mind},
                                  {"audio", TypeAction::Audio},
                                  {"control", TypeAction::Control}});
    }

    static GameType GetGameType(const QString& cell)
    {
        static const QMap<QString, GameType> Types{
            {"false", GameType::PlusMinus},
            {"plusminus", GameType::PlusMinus},
            {"plus", GameType::Plus},
            {"minus", GameType::Minus},
            {"map", GameType::Map},
            {"multiply", GameType::Multiply},
            {"guessnumber", GameType::GuessNumber},
            {"olympic", GameType::Olympic},
            {"ded", GameType::Dad},
        };
        // Unlike the other choices, an unknown game type does not stop the reading: it is logged
        // and taken as PlusMinus.
        if (!Types.contains(cell))
            DebugEx::LogError("Неправильный game_type");
        return Types.value(cell, GameType::PlusMinus);
    }

    bool GetFormat(const QString& cell) const
    {
        return OneOf<bool>("format", cell, {{"abacus", true}, {"mind", false}});
    }
    bool GetType(const QString& cell) const { return OneOf<bool>("type", cell, {{"string", true}, {"seq", false}}); }

    QString GetOpType(const QString& cell) const
    {
        // An accepted word stands for itself, so the step keeps it as text, and "false" becomes an
        // empty string.
        return OneOf<QString>("opType", cell, {{"symmetry", cell}, {"rounding", cell}, {"false", QString()}});
    }

    QString GetOpNum(const QString& cell) const
    {
        return OneOf<QString>("opNum", cell, {{"fifty", cell}, {"hundred", cell}, {"false", QString()}});
    }

    template <class T>
    T OneOf(const QString& parameter, const QString& cell, const QMap<QString, T>& choices) const
    {
        // ShowError() does not return, so the lookup below always finds its cell.
        if (!choices.contains(cell))
            ShowError(parameter, cell);
        return choices.value(cell);
    }

    const QString& Cell(int index) const
    {
        // A row that is too short is an error rather than an empty value, and the message shows
        // the whole row.
        if (index >= _cells.size())
            ShowError("row", _cells.join(';'));
        return _cells[index];
    }

    [[noreturn]] void ShowError(const QString& parameter, const QString& value) const
    {
        LessonError::Raise(
            QString("Неправильный %1 %2 в ключе %3").arg(parameter, value, QString::number(_state.order)));
    }

    QStringList _cells;
    LessonState _state;
};

} // namespace

LessonStates LessonCreator::CreateStates(const QString& loadedText)
{
    LessonStates states;
    // The first line is dropped as a heading. Everything is put in lower case, topics and audio
    // names included, so the words RowReader compares with must be lower case too.
    for (const QString& row : loadedText.toLower().remove('\r').split('\n').mid(1)) {
        // Empty cells vanish and the later ones move up: "a;;b" has two cells. A column without a
        // value therefore needs a word such as "false".
        const QStringList cells = row.split(';', Qt::SkipEmptyParts);
        if (cells.size() < 2)
            continue;
        states.push_back(RowReader(cells).Read());
        // The index counts only the rows that were kept, so it may differ from `order`, which is
        // what the script says.
        states.back().index = static_cast<int>(states.size()) - 1;
    }
    return states;
}

void LessonCreator::AddAudioInStates(const Clips& audioClips, LessonStates& states)
{
    for (LessonState& state : states) {
        // Without any clips no step is checked and none gets a clip, so the player goes straight
        // to the actions.
        if (audioClips.empty() || !state.NeedsClip())
            continue;
        const auto clip = std::ranges::find(audioClips, state.audioStr, &AudioClip::name);
        if (clip == audioClips.end()) {
            // The message counts from 1, so the step with index 3 is reported as 4.
            LessonError::Raise(
                QString("Аудио %1 в ключе %2 нет в папке").arg(state.audioStr, QString::number(state.index + 1)));
        }
        state.clip = *clip;
    }
    callback();
}

void LessonCreator::CreateComplexLesson(const QString& loadedText, const Clips& audioClips, LessonStates& states,
                                        const Action& done)
{
    states = CreateStates(loadedText);
    AddAudioInStates(audioClips, states);
    done();
}

void LessonCreator::CreateLessonOnline(const QString& path)
{
    LessonDownloader::I()->CreateLocation(path, {this, &LessonCreator::GetClipsAndText});
}

void LessonCreator::GetClipsAndText(const QString& path)
{
    LessonDownloader* source = LessonDownloader::I();
    // A reference to the player's own list, so the steps are in place there before their clips
    // arrive.
    LessonStates& states = LessonsController::I()->states;
    CreateOnlyStates(source->text, states);

    QStringList names;
    for (const LessonState& state : states) {
        if (state.NeedsClip())
            names << state.audioStr;
    }
    // A clip that several steps use is asked for once, and AddAudioInStates() gives it to each of
    // them.
    names.removeDuplicates();
    source->DownloadAudio(path, names, &LessonCreator::AddAudioInStates);
}
