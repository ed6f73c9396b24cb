/*
 * Leads the pupil through one example: a click opens the example field, the hands demonstrate what
 * was submitted, the end of their animation opens the result field, and the answer is compared
 * with exampleResult. A right answer leads back to Init and the invitation, while a wrong one
 * submits the same example again. A lesson enters through the Submit that takes a text and shares
 * the demonstration, but the end of its animation continues the lesson instead of opening the
 * result field. Each path has to subscribe before the hands start, or nothing would follow their
 * last step.
 */
#include "exercises/chalkboard/SchoolBoard.h"

#include "abacus/character/KelintaAnimator.h"
#include "abacus/classroom/RoomController.h"
#include "abacus/steps/AbacusAnimationHelper.h"
#include "app/camera/SceneCamera.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "engine/world/Collider.h"
#include "exercises/chalkboard/UISchoolPanel.h"
#include "exercises/lessonroom/IRoomLesson.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "net/records/AccessStatus.h"

using AR::AbacusAnimationHelper::GetSteps;

namespace {

// The widest numbers that a lesson may have demonstrated.
constexpr int LongestLessonNumber = 6;
// The largest number of six digits, in step with the length above. A chain may not pass it at any
// point, not only at its end.
constexpr int LargestLessonTotal = 999999;

// Null without a room controller, in which case SubscribeToAnimation does nothing.
AR::AbacusAnimator* HandsPlayer()
{
    return AR::RoomController::I() ? AR::RoomController::I()->abacusAnimator.data() : nullptr;
}

UISchoolPanel* SchoolPanel()
{
    return IPanelSwitcher::Find<UISchoolPanel>(PanelId::School);
}

} // namespace

SchoolBoard* SchoolBoard::InRoom()
{
    return AR::RoomController::I() ? qobject_cast<SchoolBoard*>(AR::RoomController::I()->schoolBoard) : nullptr;
}

void SchoolBoard::OnEnable()
{
    Clickable::OnEnable();
    SubscribeToAnimation(true, ProcessType::SchoolBoard);
}

void SchoolBoard::OnDisable()
{
    Clickable::OnDisable();
    SubscribeToAnimation(false, ProcessType::SchoolBoard);
}

void SchoolBoard::Init()
{
    StopAllRoutines(); // Or a demonstration that the pupil has just left would begin again.
    for (Field* field : {exampleField.data(), resultField.data()}) {
        field->SetInteractable(false);
        field->SetReadOnly(true);
    }
    // Null matches neither field, so both typing flags go off.
    SetActiveField(nullptr);
    // An animation that is still running would otherwise open the result field on a board that has
    // been reset.
    SubscribeToAnimation(false, ProcessType::SchoolBoard);
    SetMultiplicators();
    ToggleBoardWork(true);
    equalSignText.SetActive(false);
    SceneCamera::FlyTo(SceneCameraPlace::PreGame);
    if (UISchoolPanel* panel = SchoolPanel())
        panel->GoGeneric();
}

void SchoolBoard::SetMultiplicators()
{
    // Read again at each Init, so that the multipliers follow the current topic and guest state.
    // Without a session the earlier list stays.
    if (const Session* session = Session::I()) {
        _rules.allowedMultiplicators =
            ExampleRules::MultiplicatorsFor(Session::MaxTopicId(), session->IsGuest(), Session::IsNewApi);
    }
}

void SchoolBoard::SetAllowedNumbers(const QString& numbersStr, int capacity)
{
    // The multiplication sign joins only from the first multiplication topic on: the digits
    // "01234" become "01234+-" before it and "01234+-*" from it. The topic is read at this moment,
    // so a later change of topic needs another call.
    _rules.allowedChars = numbersStr + (Session::MaxTopicId() >= AccessStatus::FirstMultTopicId ? "+-*" : "+-");
    _rules.capacity = capacity;
}

// Switches between two states: the invitation with a collider that takes clicks, or the two fields
// with the collider off, so that a click cannot restart the typing. Both ways empty the fields. A
// missing session counts as a guest.
void SchoolBoard::ToggleBoardWork(bool isActivatable)
{
    const bool isGuest = !Session::I() || Session::I()->IsGuest();
    startText.SetActive(isActivatable && !isGuest);
    startGuestText.SetActive(isActivatable && isGuest);
    Object().GetComponent<Collider>()->SetEnabled(isActivatable);
    for (Field* field : {exampleField.data(), resultField.data()}) {
        field->SetActive(!isActivatable);
        field->SetText({});
    }
    // Removes the colour that the last answer left behind.
    resultField->SetColor(Qt::black);
}

void SchoolBoard::Clicked(const PressedObjects& components)
{
    if (IsMeant(components))
        EditExample();
}

// Also the way back after a rejected example, whose text is cleared here.
void SchoolBoard::EditExample()
{
    ToggleBoardWork(false);
    ActivateInput(exampleField);
}

// Empties the field before the pad opens on it, so typing begins afresh each time. The camera
// moves only if there is a panel to type with.
void SchoolBoard::ActivateInput(Field* field)
{
    field->SetText({});
    field->SetColor(typingColor);
    SetActiveField(field);
    if (UISchoolPanel* panel = SchoolPanel()) {
        panel->GoGame(field);
        SceneCamera::FlyTo(SceneCameraPlace::Settings);
    }
}

// Writes both flags on each call, so turning one field on turns the other off.
void SchoolBoard::SetActiveField(const Field* field)
{
    SetTypingExample(field == exampleField);
    SetTypingResult(field == resultField);
}

void SchoolBoard::OnExampleValueChanged(const QString& val)
{
    // The message is asked for once per character that is not allowed, before the text is tidied
    // and the evidence is gone.
    for (const QChar symbol : val) {
        if (!_rules.allowedChars.contains(symbol))
            Session::ShowMessage("wrong_school_example");
    }
    // Written without notification, since a notified change would call this handler again.
    exampleField->SetTextWithoutNotify(_rules.Tidy(val));
}

void SchoolBoard::OnResultValueChange(const QString& val)
{
    // Works on a copy, as the incoming text is constant, and writes it back silently for the same
    // reason as in the example field.
    resultField->SetTextWithoutNotify(QString(val).removeIf([](QChar c) { return !availableNumbers.contains(c); }));
}

void SchoolBoard::TypeResult()
{
    if (UISchoolPanel* panel = SchoolPanel())
        panel->GoGame(resultField);
}

void SchoolBoard::Answered(bool isCorrect)
{
    resultField->SetColor(isCorrect ? correctColor : incorrectColor);
}

// The flag decides whether the board itself goes on to the result field; the process decides
// whether a lesson waits as well. A lesson passes false, so that its demonstrations do not ask the
// pupil for a result.
void SchoolBoard::SubscribeToAnimation(bool enabled, ProcessType process)
{
    if (!HandsPlayer())
        return;
    // The hands forget their listeners after each demonstration, so every one begins by subscribing anew.
    Event<>& ended = HandsPlayer()->stepsProcessingEnd;
    // Removing the old subscription first keeps FinishedAnimating from running twice when two
    // calls come before one demonstration ends.
    ended.Unsubscribe(this);
    if (enabled)
        ended.Subscribe(this, &SchoolBoard::FinishedAnimating);
    if (process != ProcessType::Lesson)
        return;

    // Ends the wait of an earlier demonstration, so that one ending does not continue the lesson
    // twice.
    _lessonWait.Renew();
    ended.Subscribe(_lessonWait, [] {
        if (auto* lesson = Singleton<IRoomLesson>::I())
            lesson->ContinueLesson();
    });
}

// Runs after the first demonstration and after each repeat. Activating the field also wipes a
// wrong answer that was still standing there.
void SchoolBoard::FinishedAnimating()
{
    equalSignText.SetActive(true);
    ActivateInput(resultField);
}

// An input that is neither of the two fields is ignored, and its callback is not called.
void SchoolBoard::Submit(Field* input, const Callback<bool>& submitCallback)
{
    SubscribeToAnimation(true, ProcessType::SchoolBoard);
    if (input == exampleField)
        SubmitExample(submitCallback);
    else if (input == resultField)
        SubmitResult(submitCallback);
}

void SchoolBoard::SubmitExample(const Callback<bool>& submitCallback)
{
    const ChalkExample example = _rules.ParseExampleString(exampleField->Text().trimmed(), Session::MaxTopicId());
    // A rejected example does not reach the callback, because EditExample has by then reopened the
    // pad on an empty field.
    if (!example.valid) {
        Session::ShowMessage("wrong_school_example");
        EditExample();
        return;
    }
    SetActiveField(nullptr);
    DemonstratePair(example, false, false);
    // Kept for SubmitResult, which has no other knowledge of the example.
    exampleResult = example.result;
    submitCallback(true);
}

void SchoolBoard::SubmitResult(const Callback<bool>& submitCallback)
{
    const QString text = resultField->Text().trimmed();
    if (text.isEmpty()) {
        Session::ShowMessage("empty_school_answer");
        // False keeps the pad usable, and the pupil stays at the same question.
        submitCallback(false);
        ActivateInput(resultField);
        return;
    }
    // Compared as numbers, so a leading zero does no harm: "07" equals 7.
    const bool isRight = Numbers::ParseInt(text) == exampleResult;
    SetActiveField(nullptr);
    Answered(isRight);
    StartRoutine(isRight ? Praise() : ShowAgain());
    submitCallback(true);
}

// The answer stays visible in its colour for two seconds. Init has to come last, because it stops
// the board's routines.
Routine SchoolBoard::Praise()
{
    co_await Seconds(2);
    if (auto* grandpa = KelintaAnimator::I())
        grandpa->Happy(Action());
    Init();
}

// The example field still holds its text, as only the result field was opened since, so submitting
// it again replays the whole path with a new subscription. The wrong answer stays in view until
// the hands have finished.
Routine SchoolBoard::ShowAgain()
{
    co_await Seconds(1);
    SceneCamera::FlyTo(SceneCameraPlace::GameActionCloseView);
    co_await Seconds(0.5f);
    Submit(exampleField, {});
}

// The count of parts picks the way: "12+3" has two and is a pair, "5+2-1" has three and is a
// chain. "5+" has two parts, one of them empty, and starts nothing, as does a pair with a number
// of seven digits.
void SchoolBoard::Submit(const QString& text, bool setFirst, bool nullify)
{
    SubscribeToAnimation(false, ProcessType::Lesson);
    const QStringList parts = ExampleRules::Split(text.trimmed());
    const auto fits = [](const QString& part) { return !part.isEmpty() && part.size() <= LongestLessonNumber; };
    // The valid flag is not consulted, so a lesson may show what the pupil could not yet write.
    if (parts.size() == 2 && std::ranges::all_of(parts, fits))
        DemonstratePair(_rules.ParseExampleString(text.trimmed(), Session::MaxTopicId()), setFirst, nullify);
    else if (parts.size() > 2)
        DemonstrateChain(int(parts.size()), setFirst, nullify);
}

// With both flags the first number is put on the abacus and the steps for the second are worked
// out from zero. With nullify alone only the first number is handed over. Otherwise, as for the
// pupil's own example, the steps start from the first number: 12+3 is worked out from 12.
void SchoolBoard::DemonstratePair(const ChalkExample& example, bool setFirst, bool nullify)
{
    AR::AbacusAnimator& hands = *HandsPlayer();
    if (setFirst && nullify) {
        abacus->AnimateNumber(example.number0);
        hands.Init(0, GetSteps(0, example.number1, example.gameType), true, true, true);
    } else if (nullify) {
        hands.Add(example.number0, -1);
    } else {
        hands.Init(example.number0, GetSteps(example.number0, example.number1, example.gameType), true, false, true);
    }
}

// The text supplied only the count; the numbers themselves come from the lesson's operations.
void SchoolBoard::DemonstrateChain(int count, bool setFirst, bool nullify)
{
    const auto* lesson = Singleton<IRoomLesson>::I();
    if (!lesson)
        return;

    std::vector<int> numbers;
    // Wider than the numbers, so the sum cannot overflow before it is checked.
    qint64 total = 0;
    const GameSequence example = GameSequence::FromItems(lesson->GetOperations().mid(0, count), 0);
    for (const Operation& operation : example.operations) {
        total += numbers.emplace_back(operation.GetNumber());
        // Checked after each number, since the abacus has to show every total in between: 3, -5, 4
        // would end at 2 but stops at -2, and nothing is demonstrated.
        if (total < 0 || total > LargestLessonTotal) {
            DebugEx::LogError(QString("Ошибка в примере: %1").arg(lesson->CurrentState() + 1));
            return;
        }
    }
    // The first number is already on the abacus, so it is taken out of the list, or the hands
    // would add it a second time.
    if (setFirst && !numbers.empty()) {
        abacus->AnimateNumber(numbers.front());
        numbers.erase(numbers.begin());
    }
    HandsPlayer()->AddNumbers(numbers, setFirst, nullify);
}
