/*
 * Play adds flakes to a list; each frame moves them, drops the old ones and rebuilds a single mesh
 * from the rest. One surface model is reused from frame to frame and deleted when the last flake
 * has gone.
 */
#include "engine/world/ParticleSystem.h"

#include <numbers>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/world/nodes/SurfaceModel.h"

namespace {

constexpr float DegreesPerSecond = 300;

QVector3D RandomDirection()
{
    // Even heights and even angles spread the directions evenly over the sphere; two even angles
    // would crowd them at the poles.
    const float y = Random::Range(-1.0f, 1.0f);
    const float angle = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    return QVector3D(std::cos(angle), 0, std::sin(angle)) * std::sqrt(1 - y * y) + QVector3D(0, y, 0);
}

template <class T>
void Append(QByteArray& bytes, const T& value)
{
    // Copies the raw memory, so T must be a plain value without pointers.
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

} // namespace

void ParticleSystem::Play()
{
    for (int i = 0; i < count; ++i) {
        const QVector3D direction = RandomDirection();
        // Start and flight share one direction, so the flakes move outwards. Colours are dealt in
        // turn: with three of them, flake 4 gets number 1.
        _flakes.push_back({direction * radius * Random::Value(), drift + direction * speed * Random::Range(0.6f, 1.0f),
                           RandomDirection(), colors.empty() ? Qt::white : colors[i % colors.size()].value<QColor>(),
                           lifetime * Random::Range(0.7f, 1.0f)});
    }
}

void ParticleSystem::OnStart()
{
    if (playOnStart)
        Play();
}

void ParticleSystem::OnFrame()
{
    // An idle system stops here, so `destroyWhenDone` acts only after a burst and not before the
    // first Play.
    if (_flakes.empty())
        return;
    const float seconds = Time::Delta();
    for (Flake& flake : _flakes) {
        // The exponential makes the drag independent of the frame rate: at 1.5, about 22 percent
        // of the speed is left after a second.
        flake.velocity = flake.velocity * std::exp(-drag * seconds) - QVector3D(0, gravity * seconds, 0);
        flake.position += flake.velocity * seconds;
        flake.age += seconds;
    }
    // Must come before Draw, where an age beyond the lifetime would give a negative size.
    std::erase_if(_flakes, [](const Flake& flake) { return flake.age >= flake.lifetime; });
    if (!_flakes.empty()) {
        Draw();
        return;
    }
    // Otherwise the last mesh would stay in view. The QPointer turns null, so a later burst makes
    // a new model.
    delete _surface.data();
    if (destroyWhenDone)
        Object().Destroy();
}

void ParticleSystem::Draw()
{
    ModelData::Surface surface{.material = {.lit = false, .doubleSided = true}};
    quint32 first = 0;
    for (const Flake& flake : _flakes) {
        // They shrink away rather than fade, which needs no blending.
        const float reach = size * std::min(1.0f, 3 * (1 - flake.age / flake.lifetime));
        const QQuaternion spin = QQuaternion::fromAxisAndAngle(flake.spinAxis, DegreesPerSecond * flake.age);
        for (const QVector3D corner : {QVector3D(0, 1, 0), {-0.65f, 0, 0}, {0, -1, 0}, {0.65f, 0, 0}}) {
            const ModelData::Vertex vertex{.position = flake.position + spin * corner * reach,
                                           .color = Paint::ToLinear(flake.color)};
            Append(surface.vertices, vertex);
            surface.bounds.Add(vertex.position);
        }
        // Two triangles share the diagonal from the first to the third corner. The second flake
        // has the vertices 4 to 7 and the indices 4, 5, 6, 4, 6, 7.
        Append(surface.indices, std::array{first, first + 1, first + 2, first, first + 2, first + 3});
        first += 4;
    }
    // The cast gives null before the first drawing and after the model has been destroyed.
    if (auto* model = qobject_cast<SurfaceModel*>(_surface))
        model->SetTriangles(surface);
    else if (auto* node = qobject_cast<QQuick3DNode*>(Object().Get()))
        _surface = new SurfaceModel(surface, node);
}
