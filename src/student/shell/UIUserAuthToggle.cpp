#include "student/shell/UIUserAuthToggle.h"

#include "app/popups/PopupController.h"
#include "app/roles/ShellPanel.h"
#include "app/session/Session.h"
#include "foundation/language/Lang.h"

namespace {

constexpr int LongestName = 25;
constexpr float RefusalSeconds = 5;

enum Status { Deleted = -1, Active, Blocked, OnHold, OnHoliday, Archived, NotConfirmed, Candidate };

/// Why a profile of that status may not enter; nothing when it may.
std::optional<QString> Refusal(int status)
{
    switch (status) {
    case Deleted: return Lang::Text("UserDeletedString");
    case Blocked: return Lang::Text("UserBlockedString");
    case OnHold:
    case OnHoliday:
    case Archived:
        return Lang::Text("UserBlockedByStatus") + " <b>" + Lang::Text(QString("Status%1").arg(status)) + "</b>";
    case NotConfirmed: return Lang::Text("UserNotConfirmedString");
    case Candidate: return Lang::Text("UserCandidateString");
    default: return std::nullopt;
    }
}

} // namespace

void UIUserAuthToggle::Init(const Profile& profile, Callback<UIUserAuthToggle*> method)
{
    user = profile;
    userChoosenMethod = std::move(method);
    const QString name = user.name();
    nameLabel->SetText(name.size() > LongestName ? name.first(LongestName) + "..." : name);
    SetBarred(user.status == Blocked || user.disabled);
}

void UIUserAuthToggle::OnToggle()
{
    auto* toggle = Object().GetComponent<Toggle>();
    if (!toggle->IsOn())
        return;

    if (user.status != Active)
        PopupController::I()->SkipAll();
    if (const auto refusal = Refusal(user.status)) {
        PopupController::I()->Show(*refusal, RefusalSeconds);
        toggle->SetOnWithoutNotify(false); // So that the next press is answered too.
        return;
    }

    userChoosenMethod(this);
    ShellPanel::Of(PanelId::Authorization).SetActive(false);
    Session::I()->InitLoadingGamingScene(user);
}
