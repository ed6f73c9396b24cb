/*
 * Answers from the fields that belong to the server in use, asking Api::IsNewApi at each call, so
 * callers need not know which server filled the card.
 */
#include "net/records/CardResponse.h"

#include "engine/platform/Platform.h"
#include "net/rest/ApiRoles.h"

QString CardResponse::Id() const
{
    return ar_code == 0 ? QString() : QString::number(ARCode());
}

int CardResponse::ARCode() const
{
    // The printed cards skip the codes 65 to 67.
    constexpr int LastBeforeGap = 64;
    constexpr int Gap = 3;
    const int code = Api::IsNewApi() || ar_card == 0 ? ar_code : ar_card;
    // 64 stays 64 and 65 becomes 68. The min leaves room for adding Gap without overflow.
    return code > LastBeforeGap ? std::min(code, std::numeric_limits<int>::max() - Gap) + Gap : code;
}

QString CardResponse::Title() const
{
    return Api::IsNewApi() ? title : name;
}

bool CardResponse::IsOpen() const
{
    return Api::IsNewApi() ? issued : isOpen;
}

bool CardResponse::Issued() const
{
    return Api::IsNewApi() ? issued : data != 0;
}

QString CardResponse::Icons() const
{
    return Api::IsNewApi() ? QString("ar-card/%1/Android/icon.png").arg(url) : icons;
}

QString CardResponse::Bundle() const
{
    // The url is both folder and file name: "fox" on iOS gives "ar-card/fox/iOS/fox".
    return Api::IsNewApi() ? QString("ar-card/%1/%2/%1").arg(url, Platform()) : url;
}

const std::vector<int>& CardResponse::Puzzles() const
{
    if (!Api::IsNewApi())
        return puzzles;
    // `pazzle` counts only while `puzzle` is empty. The reference points into this card and must
    // not outlive it.
    return puzzle.empty() ? pazzle : puzzle;
}

int CardResponse::NonZeroCount() const
{
    return static_cast<int>(std::ranges::count_if(Puzzles(), [](int piece) { return piece != 0; }));
}

QString CardResponse::Platform()
{
    return ::Platform::Current() == ::Platform::Kind::IOS ? "iOS" : "Android";
}
