#pragma once

#include "setup/pages/Page.h"

namespace EKelintaWiFi::UI {

/// The devices found: on the home network for the green route, as access points for the others. A pupil picks one; a
/// teacher may also take them all.
class EKSelectPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    /// Follows with the chosen device; `nextPage` follows with all of them.
    SCENE_REF(UIPage, altNextPage)
    SCENE_REF(UIPage, greenPreviousPage)
    SCENE_OBJECT(foundText)
    SCENE_OBJECT(abacusNotFound)
    SCENE_OBJECT(scrollView)
    SCENE_OBJECT(content)
    SCENE_TEMPLATE(eabacusItemTemplate)
    SCENE_OBJECT(yesBtn)
    SCENE_OBJECT(scanAgainWindow)
    SCENE_OBJECT(eabacusesWindow)
    SCENE_REF(Label, eabacusCount)

public:
    static bool Active() { return SetupPages::I() && Pages().CheckActive<EKSelectPage>(); }
    /// Starts a quick scan of the home network. One that is running gives way: it is slower, and may have passed the
    /// address of a device that has only just come.
    static void ScanHomeNetwork();

    void Show() override;
    void Refresh() override;
    void StopLoading() override;
    UIPage* GetPreviousPage() override { return IsGreenRoute() ? greenPreviousPage : previousPage; }
    UIPage* GetNextPage() override;

    /// Without `isNew`, what is found is added to the list.
    void StartScan(bool isNew);
    void OnScanResult(const std::optional<WiFiNetworks>& list, bool isNew);
    void UpdateView(const std::optional<WiFiNetworks>& results, bool isNew);
    void UpdateSelect(const WiFiScanResult& current) const;

    // The teacher's answers to "are these all?".
    Q_INVOKABLE void SetScanResultsToFinishPage();
    Q_INVOKABLE void OfferScanAgain() const;
    Q_INVOKABLE void ScanAgain();
    Q_INVOKABLE static void NoScanAgain() { Pages().PreviousPage(); }

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void OnScanProgress(float progress, int count);
    void OnEnd();
    void ShowFound(bool isAnyFound) const;
    /// Those of `results` that are not listed yet.
    WiFiNetworks AddToCache(const WiFiNetworks& results);

    WiFiNetworks _cacheResults;
};

} // namespace EKelintaWiFi::UI
