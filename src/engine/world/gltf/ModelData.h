#pragma once

#include <QByteArray>
#include <QImage>
#include <QQuaternion>
#include <QString>
#include <QVariantMap>
#include <QVector3D>
#include <QVector4D>

#include <array>
#include <map>
#include <vector>

#include "engine/world/Bounds.h"

/// What a model file holds, checked and unpacked: every index in here is in range, and `None` where optional.
namespace ModelData {

constexpr int None = -1;

struct Vertex
{
    QVector3D position;
    QVector3D normal{0, 1, 0};
    QVector4D color{1, 1, 1, 1}; // linear
    std::array<float, 2> uv{};
};

struct Material
{
    QVector4D color{1, 1, 1, 1}; // linear
    float shine = 0;
    bool lit = true;
    bool blended = false;
    bool doubleSided = false;
    QImage picture;
};

/// The triangles of a mesh that share one material.
struct Surface
{
    QByteArray vertices; // Vertex
    QByteArray indices;  // quint32
    Bounds bounds;
    Material material;
};

using Mesh = std::vector<Surface>;

struct Pose
{
    QVector3D position;
    QQuaternion rotation;
    QVector3D scale{1, 1, 1};
};

struct Node
{
    QString name;
    Pose pose;
    int mesh = None;
    std::vector<int> children;
    QVariantMap extras;
};

enum class Path { Position, Rotation, Scale };

struct Keys
{
    bool stepped = false;
    std::vector<float> times; // ascending, never empty
    std::vector<QVector4D> values;
};

/// The keys of one property of one node. Rotations are (x, y, z, w).
struct Track : Keys
{
    int node = None;
    Path path = Path::Position;
};

struct KeyFrameEvent
{
    float time = 0;
    QString name;
};

struct Clip
{
    QString name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<KeyFrameEvent> events; // ascending
    std::map<QString, Keys> curves;    // named numbers, in x
};

struct Model
{
    std::vector<Node> nodes; // a forest
    std::vector<int> roots;
    std::vector<Mesh> meshes;
    std::vector<Clip> clips;
};

} // namespace ModelData
