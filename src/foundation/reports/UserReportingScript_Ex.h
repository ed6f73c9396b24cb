#pragma once

#include "engine/core/Component.h"
#include "foundation/reports/UserReport.h"

/// Turns a summary, a category and a description into a filed report, and holds back repeats of one report code.
class UserReportingScript_Ex : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    /// The one created last; null when there is none.
    static inline QPointer<UserReportingScript_Ex> I;

    /// A code is let through once, and again only after half a minute without any check. 0 always is.
    static bool CheckCanSendReportCode(int reportCode);

    void CreateUserReport(const QString& summary, const QString& category, const QString& description);
    void AddNewUserReport(UserReport report);
    void SetInfo(const QString& description, const QString& category, const QString& summary);
    virtual void SubmitUserReport();

protected:
    void OnCreate() override;

private:
    static Routine ClearReportCodeCrt();

    static inline int _lastReportCode = 0;
    std::optional<UserReport> _currentReport;
};
