#pragma once

#include "engine/widgets/Label.h"
#include "ui/kit/core/ComponentBehaviour.h"

namespace Components {

/// Shows a value's share of the maximum as the fill of an image, and perhaps as a number and a colour.
class ProgressBar : public Components::ComponentBehaviour
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(QString, m_Suffix, "%")
    SCENE_VALUE(bool, m_UseSuffix, true)
    /// An item with a `color` and a `fillAmount`, such as a FillRing.
    SCENE_REF(QQuickItem, m_ProgressImage)
    SCENE_VALUE(float, m_MinValue, 0)
    SCENE_VALUE(float, m_MaxValue, 100)
    SCENE_VALUE(float, m_Value, 0)
    SCENE_VALUE(int, m_DecimalPoints, 0)
    SCENE_REF(Label, m_ProgressText)
    SCENE_VALUE(QColor, m_StartColor, {})
    SCENE_VALUE(QColor, m_EndColor, {})
    /// Writes the decimals as the device's language does.
    SCENE_VALUE(bool, m_UseCommaAsTextSeparator, false)
    SCENE_VALUE(bool, m_ShortenLongValues, false)
    SCENE_VALUE(bool, m_AnimateValueChange, false)

public:
    float Value() const { return m_Value; }
    void SetValue(float value);
    bool UseSuffix() const { return m_UseSuffix; }
    void SetUseSuffix(bool use);

    void OnValidate() override;
    void SetColors() override;
    virtual void SetFillAmount(float amount) { m_ProgressImage->setProperty("fillAmount", amount); }

    /// Raised at each write, and once in every frame.
    Event<float> ProgressUpdate;

protected:
    void OnStart() override;
    void OnFrame() override { SetValue(m_Value); }
    void OnFixedStep() override;

    QQuickItem* ProgressImage() const { return m_ProgressImage; }

private:
    void Redraw(float shown);
    QString NumberText(float shown) const;

    QColor m_CurrentColor;
    float m_CurFillAmount = 0;
    QString m_CurrentSuffix;
};

} // namespace Components

using Components::ProgressBar;
