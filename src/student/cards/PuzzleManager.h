#pragma once

#include "app/camera/SceneCamera.h"
#include "engine/core/Singleton.h"
#include "engine/widgets/Label.h"
#include "net/records/CardResponse.h"
#include "student/ar/ARManager.h"
#include "student/jigsaw/Jigsaw.h"

/// Runs the AR scene: it knows the pupil's cards, shows the earned pieces of the current one, and switches the camera.
class PuzzleManager : public Component, public Singleton<PuzzleManager>
{
    Q_OBJECT
    QML_ELEMENT
    /// The hint about the AR edition, and the texts that go into it.
    SCENE_OBJECT(warningPanel)
    SCENE_REF(Label, warningText)
    SCENE_VALUE(QString, boldText, {})
    SCENE_VALUE(QString, androidMarketLink, {})
    SCENE_VALUE(QString, iOSMarketLink, {})
    /// The safety warning.
    SCENE_OBJECT(arWarningPanel)
    SCENE_REF(Label, arWarningText)
    SCENE_REF(ARManager, arManager)
    SCENE_OBJECT(closeButton)
    /// All that gives way to the camera's picture.
    SCENE_OBJECT(closeCanvas)
    SCENE_OBJECT(enableButton)
    SCENE_REF(Jigsaw, jigsaw)
    SCENE_VALUE(int, puzzleLayer, 11)
    VIEW_STATE(bool, zoomed, Zoomed, false)

public:
    using Cards = std::vector<CardResponse>;
    using StatReply = Callback<Cards, bool>;

    static constexpr bool IsVandelixAR = true;
    static constexpr bool ARSupport = true;

    /// Asks the old server for the current card.
    void UpdatePuzzle();
    void UpdatePuzzle(const std::optional<CardResponse>& card);
    void Generate(int width, int height) const { jigsaw->Generate(width, height); }
    void OpenCard(const std::vector<int>& puzzles) const;
    void OpenHierarchy(const SceneObject& target, bool flag) const;

    /// The card with that code, if the pupil owns it.
    std::optional<CardResponse> GetCard(int numericValue) const;
    Q_INVOKABLE void LoadAnimation(int numericValue) const { arManager->LoadAnimation(numericValue, false); }

    void SetActiveTrackerButton(bool flag) const { enableButton.SetActive(flag); }
    Q_INVOKABLE void ToggleTracker(bool flag);
    Q_INVOKABLE void OnPuzzleReleased();
    Q_INVOKABLE void ToggleZoom();
    Q_INVOKABLE static void OnExit();
    void UpdateWarning() const;

    /// The old server's cards: the pupil's own, marked open, then the current one.
    void RequestStat(const StatReply& callback);

    Cards allCards;
    std::optional<CardResponse> currentCard;

Q_SIGNALS:
    void viewChanged();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void CurrentCardCallback(const std::optional<CardResponse>& card);
    void RequestPicture(const QString& path);
    void ShowPuzzle(const QImage& picture);
    void AllCardsCallback(const Cards& cards);
    void StatCardCallback(const std::optional<CardResponse>& card);
    void FinishStat(const std::optional<CardResponse>& card);
    void AddToStat(CardResponse card, bool isOpen);

    std::optional<CardResponse> prevCard;
    SceneCameraPlace prevCameraPlace = SceneCameraPlace::PreGame;
    StatReply statCallback;
    Cards _stats;
    // A newer request of either kind drops the answers to the older one.
    Lifetime _puzzleRequest;
    Lifetime _statRequest;
};
