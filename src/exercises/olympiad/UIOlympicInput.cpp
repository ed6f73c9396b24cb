/*
 * Fills the buttons with the right answer and five wrong ones, and enters the number that is
 * pressed. SetCorrectAnswer takes the numbers from MakeChoices, while a press goes through
 * OnEnterNumber to OnEnterSymbol, which appends the text and submits at once.
 */
#include "exercises/olympiad/UIOlympicInput.h"

#include "engine/core/Random.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Field.h"

namespace {

constexpr int WrongChoices = 5;

/// The same first and last digit, and each between them a little off.
qint64 NearChoice(qint64 answer)
{
    // For 472 the middle 7 becomes 4, 5, 6, 8 or 9, which may give 452. A number of one or two
    // digits would come back unchanged.
    QString text = QString::number(answer);
    for (qsizetype i = 1; i < text.size() - 1; ++i) {
        const int digit = text[i].digitValue();
        std::vector<int> candidates;
        for (int other = std::max(digit - 3, 1); other <= std::min(digit + 3, 9); ++other) {
            if (other != digit)
                candidates.push_back(other);
        }
        text[i] = QChar('0' + candidates[Random::Range(0, int(candidates.size()))]);
    }
    return text.toLongLong();
}

/// Close to the answer, and not negative.
qint64 ScatterChoice(qint64 answer, int nearCount)
{
    // For 100 the spread is 20. Small answers use the fallback: for 0 it draws from 0 to 5, which
    // leaves exactly the five wrong numbers that MakeChoices needs to end its loop.
    const int spread = answer / 5 > 4 ? int(answer / 5) : WrongChoices + 1 - nearCount;
    return answer + Random::Range(-int(std::min<qint64>(spread, answer)), spread);
}

} // namespace

std::vector<int> UIOlympicInput::MakeChoices(int answer)
{
    // A negative answer gets the choices of its size, with its sign.
    const qint64 size = std::abs(qint64(answer));
    // Three near choices at most, because a middle digit of 0, 1 or 9 has just three replacements
    // and more could never all differ.
    const int nearCount = size >= 100 ? Random::Range(1, 4) : 0;

    std::vector<int> choices;
    while (choices.size() < WrongChoices) {
        const qint64 other = std::ssize(choices) < nearCount ? NearChoice(size) : ScatterChoice(size, nearCount);
        const auto choice = int(answer < 0 ? -other : other);
        if (choice != answer && std::ranges::count(choices, choice) == 0)
            choices.push_back(choice);
    }
    choices.insert(choices.begin() + Random::Range(0, WrongChoices + 1), answer);
    return choices;
}

void UIOlympicInput::SetCorrectAnswer(int answer)
{
    const std::vector<int> choices = MakeChoices(answer);
    const std::vector<Button*> buttons = Object().GetComponentsInChildren<Button>();
    for (size_t i = 0; i < std::min(choices.size(), buttons.size()); ++i)
        buttons[i]->SetText(QString::number(choices[i]));
}

void UIOlympicInput::OnEnterNumber(Label* numberText)
{
    OnEnterSymbol(numberText->Text());
}

void UIOlympicInput::OnEnterSymbol(const QString& symbol)
{
    // A full field ignores the press altogether, so nothing is submitted either.
    if (!inputObj || inputObj->Text().size() >= inputObj->CharacterLimit())
        return;
    inputObj->SetText(inputObj->Text() + symbol);
    OnSubmit();
}

void UIOlympicInput::OnBackspase()
{
    // Trimming also removes a space left at the end: "- 5" becomes "-".
    if (inputObj && !inputObj->Text().isEmpty())
        inputObj->SetText(inputObj->Text().chopped(1).trimmed());
}
