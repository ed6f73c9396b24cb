/*
 * Turns a recognised card code into a figure on the tracked node. `LoadAnimation` clears the
 * earlier figure, then takes a bundle from the local content or asks the session for it. Both
 * routes end in `FinishedLoadingAnimation`, which builds the figure from the bundle's first root
 * and starts from its first clip.
 */
#include "student/ar/ARManager.h"

#include "app/session/Session.h"
#include "engine/platform/Platform.h"
#include "engine/world/Animator.h"
#include "engine/world/ModelAsset.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/json/Json.h"
#include "student/cards/PuzzleManager.h"

namespace {

constexpr float FigureScale = 10;

// The table maps bundle names to codes, so it is searched by value, and the last match wins. A
// missing or malformed table counts as an empty one and gives null, which the caller accepts as
// "no figure".
ModelAsset::Ptr BuiltInBundle(int code)
{
    const QByteArray text = AtomicFile::Read(Platform::ContentPath("ar/ar_codes.json")).value_or(QByteArray());
    const Json codes = JsonEx::Parse(text).value_or(Json::object());
    QString name;
    for (const auto& entry : codes.items()) {
        if (JsonEx::AsString(entry.value()) == QString::number(code))
            name = QString::fromStdString(entry.key());
    }
    return name.isEmpty() ? nullptr : ModelAsset::FromFile(Platform::ContentPath("KelintaARBundles/" + name));
}

} // namespace

void ARManager::LoadAnimation(int numericValue, bool isTest)
{
    const auto* puzzles = PuzzleManager::I();
    const std::optional<CardResponse> card = puzzles ? puzzles->GetCard(numericValue) : std::nullopt;
    Unload();

    Session* session = Session::I();
    if (!session || isTest) {
        FinishedLoadingAnimation(BuiltInBundle(numericValue));
        return;
    }
    // Exactly one of the two is shown: the loading sign for a card that `GetCard` returns, the
    // lock for the rest.
    loading.SetActive(card.has_value());
    lockObject.SetActive(!card);
    if (card)
        session->RequestAssetBundle(*card, {_download, std::bind_front(&ARManager::FinishedLoadingAnimation, this)});
}

void ARManager::FinishedLoadingAnimation(const ModelAsset::Ptr& bundle)
{
    currentBundle = bundle;
    loading.SetActive(false);
    const QStringList assets = bundle ? bundle->RootNames() : QStringList();
    // A null bundle, or one without roots, ends here with the loading sign already off and no
    // figure made.
    if (assets.empty())
        return;

    currentAnimation.Destroy();
    currentAnimation =
        SceneObject::Instantiate(figure, animations, {{"asset", bundle->ToVariant()}, {"part", assets.front()}});
    currentAnimation.SetName(assets.front());
    // Multiplies the template's own scale instead of replacing it: 0.5 becomes 5.
    currentAnimation.SetLocalScale(currentAnimation.LocalScale() * FigureScale);
    currentAnimation.SetLocalRotation(QQuaternion::fromEulerAngles(0, 180, 0));
    if (const auto clips = bundle->ClipLengths(); !clips.empty()) {
        // The clip is chosen before `Rebind`, and a bundle without clips leaves the animator as
        // the template made it.
        auto* animator = currentAnimation.GetComponent<Animator>();
        animator->defaultClip = clips.begin()->first;
        animator->Rebind();
    }
}

void ARManager::Unload()
{
    _download.Renew();
    std::exchange(currentAnimation, {}).Destroy();
    currentBundle.reset();
}
