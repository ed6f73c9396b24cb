#pragma once

#include "engine/core/Component.h"

class ClipPlayer;
class GltfModel;
class ModelAsset;

/// Plays the named clips of the `GltfModel` that carries it, on the scaled clock. It poses the parts in the frame
/// hook, so a late frame hook can correct them.
class Animator : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(float, speed, 1)
    /// Played at the start and after every clip that ends. Without one, the last pose is held.
    SCENE_VALUE(QString, defaultClip, {})

public:
    explicit Animator(QObject* parent = nullptr);
    ~Animator() override;

    /// From the clip's start. False, and nothing changes, when the model has no such clip.
    Q_INVOKABLE bool Play(const QString& clip) { return CrossFade(clip, 0); }
    Q_INVOKABLE bool CrossFade(const QString& clip, float seconds);
    /// Back to the default clip, or to the rest pose.
    void Rebind(float fadeSeconds = 0);

    bool HasClip(const QString& clip);
    /// In seconds; 0 for a clip that the model lacks.
    float Length(const QString& clip);
    QString CurrentClip() const;
    float ClipTime() const;
    /// The present value of a named curve of the playing clip; 0 when it has none.
    float Curve(const QString& name) const;

signals:
    /// The clip has passed one of its key-frame events.
    void keyFrame(const QString& name);
    void finished(const QString& clip);

protected:
    void OnFrame() override;

private:
    GltfModel* Model() const;
    bool Bind();
    void Pose() const;

    std::shared_ptr<const ModelAsset> _asset;
    std::unique_ptr<ClipPlayer> _player;
    unsigned _starts = 0;
};
