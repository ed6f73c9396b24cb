/*
 * Keeps a value within its limits and shows it as fill, colour and text. SetValue stores the value
 * and either draws it at once or leaves OnFixedStep to bring m_CurFillAmount closer step by step.
 * Both ways end in Redraw, which derives everything visible from the amount shown.
 */
#include "ui/kit/progress/ProgressBar.h"

#include "engine/core/Time.h"
#include "foundation/text/Numbers.h"
#include "ui/kit/core/ComponentUtils.h"
#include "ui/kit/core/Extensions.h"

#include <QLocale>

void ProgressBar::SetValue(float value)
{
    m_Value = std::max(m_MinValue, std::min(value, m_MaxValue));
    if (!m_AnimateValueChange)
        Redraw(m_Value);
    // Raised with the new value at once, even while the fill of a gradual bar is still on its way.
    ProgressUpdate.Raise(m_Value);
}

void ProgressBar::SetUseSuffix(bool use)
{
    m_UseSuffix = use;
    m_CurrentSuffix = use ? m_Suffix : QString();
}

void ProgressBar::OnValidate()
{
    SetValue(m_Value);
    SetUseSuffix(m_UseSuffix);
}

void ProgressBar::SetColors()
{
    if (!m_ChangeColor)
        return;
    Paint(m_ProgressText, m_CurrentColor);
    Paint(m_ProgressImage, m_CurrentColor);
}

void ProgressBar::OnStart()
{
    OnValidate();
    Redraw(m_CurFillAmount); // A gradual bar at 0 has no step to take, and would stay undrawn.
}

void ProgressBar::OnFixedStep()
{
    constexpr float speed = 15;
    if (m_AnimateValueChange && std::abs(m_CurFillAmount - m_Value) >= 0.001f)
        Redraw(ComponentUtils::MoveTowards(m_CurFillAmount, m_Value, speed * Time::FixedDelta));
}

void ProgressBar::Redraw(float shown)
{
    m_CurFillAmount = shown;
    // The share counts from 0 and not from m_MinValue: with limits 20 and 100, the value 20 fills
    // 0.2. A maximum of 0 gives an empty bar instead of a division by zero.
    const float share = m_MaxValue != 0 ? shown / m_MaxValue : 0;
    SetFillAmount(share);
    m_CurrentColor = ComponentUtils::MixColorsByValue(m_StartColor, m_EndColor, share);
    SetColors();
    if (m_ProgressText)
        m_ProgressText->SetText(NumberText(shown) + m_CurrentSuffix);
}

QString ProgressBar::NumberText(float shown) const
{
    if (m_ShortenLongValues)
        return Extensions::ToShorterView(Numbers::Round(shown));
    QString text = Numbers::Fixed(shown, m_DecimalPoints);
    // The sign comes from the default locale and need not be a comma.
    return m_UseCommaAsTextSeparator ? text.replace('.', QLocale().decimalPoint()) : text;
}
