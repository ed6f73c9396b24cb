/*
 * Turns the bytes of a binary glTF file into a ModelData::Model, and throws GlbReader::Error when
 * a check fails. The container is checked by hand first, then tinygltf parses it into records that
 * still hold raw indices, and Unpacker follows those through At, View and ReadElements, which
 * check the ranges. Order matters inside Unpacker: nodes look up the meshes read before them, and
 * clips look up the nodes. Vertices, accessor elements and pictures draw on one shared byte
 * budget, so a small file that refers to the same data many times still meets a limit.
 */
#include "engine/world/gltf/GlbReader.h"

#include <QBuffer>
#include <QImageReader>
#include <QJsonDocument>
#include <QtEndian>

#include <tiny_gltf.h>

#include <cmath>
#include <cstring>
#include <numeric>

using namespace ModelData;

namespace {

// Serves twice: as the largest file accepted and as the budget for what it unpacks to, 268,435,456
// bytes each.
constexpr size_t MaxUnpackedBytes = size_t{256} << 20;
constexpr size_t MaxNodes = 8192;
// Counts the surfaces of a mesh again for each node that shows it. The byte budget does not cover
// this, since a mesh is unpacked once however many nodes use it.
constexpr size_t MaxPlacedSurfaces = 8192;
// Limits both the brackets of the JSON text and the levels of the node tree.
constexpr int MaxDepth = 64;

// The exception copies `problem`, so a caller may pass the text of a local string, as Parse does.
void Require(bool condition, const char* problem)
{
    if (!condition)
        throw GlbReader::Error(problem);
}

// Returns a reference into `list`. An index that is absent from the file is negative and throws
// here, so callers test for that first where absence is allowed.
template <class List>
auto& At(List& list, int index)
{
    Require(index >= 0 && static_cast<size_t>(index) < list.size(), "an index is out of range");
    return list[static_cast<size_t>(index)];
}

/// The parser trusts the chunk lengths a little too far and recurses without a limit, so both are checked first.
void CheckContainer(const QByteArray& bytes)
{
    constexpr qint64 FileHeader = 12;
    constexpr qint64 ChunkHeader = 8;
    Require(bytes.size() >= FileHeader + ChunkHeader && bytes.startsWith("glTF"), "not a binary glTF file");
    // Checks the chunk whose header starts at `at` and gives the length of its data. The sums are
    // 64-bit, so even the largest 32-bit length cannot wrap around.
    const auto chunkLength = [&bytes](qint64 at) -> qint64 {
        Require(at + ChunkHeader <= bytes.size(), "the file is cut short");
        const qint64 length = qFromLittleEndian<quint32>(bytes.constData() + at);
        Require(at + ChunkHeader + length <= bytes.size(), "the file is cut short");
        return length;
    };
    const qint64 jsonLength = chunkLength(FileHeader);
    // The second chunk is optional. With 100 bytes of JSON its header would start at 12 + 8 + 100
    // = 120; a file that ends there has none.
    if (const qint64 next = FileHeader + ChunkHeader + jsonLength; next < bytes.size())
        chunkLength(next);

    // Brackets count only outside strings, because a name may contain them. In "a\"{" the
    // backslash makes the loop skip the next quote, so the string stays open and the brace is not
    // counted.
    int depth = 0;
    bool quoted = false;
    bool escaped = false;
    for (const char c : QByteArrayView(bytes).sliced(FileHeader + ChunkHeader, jsonLength)) {
        // Reads and clears the flag in one step, so exactly one character after a backslash is
        // skipped.
        if (std::exchange(escaped, false))
            continue;
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            escaped = c == '\\';
        else if (c == '{' || c == '[')
            Require(++depth <= MaxDepth, "the description is nested too deeply");
        else if (c == '}' || c == ']')
            --depth;
    }
}

tinygltf::Model Parse(const QByteArray& bytes)
{
    CheckContainer(bytes);
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks({}); // without these it cannot open a file
    parser.SetImageLoader([](tinygltf::Image*, int, std::string*, std::string*, int, int, const unsigned char*, int,
                             void*) { return true; },
                          nullptr); // pictures are decoded later, from checked ranges
    // Fills the extras_json_string fields that ReadExtras parses later.
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);

    tinygltf::Model file;
    std::string error;
    std::string warning;
    bool parsed = false;
    // An exception from the parser becomes an ordinary failed parse, so that the caller meets the
    // same error type either way.
    try {
        // The size fits into `unsigned` because Read has already limited it.
        parsed = parser.LoadBinaryFromMemory(&file, &error, &warning,
                                             reinterpret_cast<const unsigned char*>(bytes.constData()),
                                             static_cast<unsigned>(bytes.size()));
    } catch (const std::exception& failure) {
        error = failure.what();
    }
    Require(parsed, error.c_str());
    for (const auto& buffer : file.buffers)
        Require(buffer.uri.empty(), "a buffer lies outside the file");
    // Picture takes its bytes from a buffer view alone, so an image without one could not be
    // decoded.
    for (const auto& image : file.images)
        Require(image.bufferView >= 0, "a picture lies outside the file");
    return file;
}

// Copies the bytes because the address need not be aligned for T. Normalized integers are divided
// by their maximum: an unsigned byte of 51 gives 51 / 255 = 0.2. A signed byte of -128 would give
// slightly less than -1 and is raised to -1.
template <class T>
float Number(const unsigned char* at, bool normalized)
{
    T value{};
    std::memcpy(&value, at, sizeof value);
    const auto number = static_cast<float>(value);
    return normalized ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : number;
}

float Number(const unsigned char* at, const tinygltf::Accessor& accessor)
{
    switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Number<qint8>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Number<quint8>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Number<qint16>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Number<quint16>(at, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Number<quint32>(at, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Number<float>(at, false);
    default: throw GlbReader::Error("unknown component type");
    }
}

// Lays the numbers over the defaults in `vector`, so an absent property, which is an empty list,
// keeps its default. A NaN fails the comparison below and is refused along with values that are
// too large.
QVector4D ToVector(const std::vector<double>& numbers, QVector4D vector)
{
    for (size_t i = 0; i < std::min<size_t>(numbers.size(), 4); ++i) {
        Require(std::abs(numbers[i]) <= Bounds::Far, "a number is not finite");
        vector[static_cast<int>(i)] = static_cast<float>(numbers[i]);
    }
    return vector;
}

Pose ReadPose(const tinygltf::Node& node)
{
    constexpr size_t MatrixSize = 16;
    // The parser leaves the matrix empty unless the node has one; then position, rotation and
    // scale are read separately.
    if (node.matrix.size() != MatrixSize) {
        return {ToVector(node.translation, {}).toVector3D(),
                QQuaternion(ToVector(node.rotation, {0, 0, 0, 1})).normalized(),
                ToVector(node.scale, {1, 1, 1, 0}).toVector3D()};
    }
    // The matrix is stored column by column, and the last number of each column is dropped.
    // Columns 0 to 2 are the scaled axes and column 3 is the position: a column 0 of (0, 2, 0)
    // gives the axis (0, 1, 0) and a scale of 2 in x.
    const auto column = [&node](std::ptrdiff_t i) {
        return ToVector({node.matrix.begin() + 4 * i, node.matrix.begin() + 4 * i + 3}, {}).toVector3D();
    };
    return {column(3), QQuaternion::fromAxes(column(0).normalized(), column(1).normalized(), column(2).normalized()),
            QVector3D(column(0).length(), column(1).length(), column(2).length())};
}

// Adds the unit normal of each triangle to its three corners, so a shared corner leans evenly
// towards its triangles whatever their size. Needs indices that are in range and a multiple of
// three in number, which ReadIndices ensures.
void ComputeNormals(std::vector<Vertex>& vertices, const std::vector<quint32>& indices)
{
    // A vertex starts with the normal (0, 1, 0), which would tilt the sums if it stayed.
    for (Vertex& vertex : vertices)
        vertex.normal = {};
    for (size_t i = 0; i < indices.size(); i += 3) {
        const std::array corners{&vertices[indices[i]], &vertices[indices[i + 1]], &vertices[indices[i + 2]]};
        const QVector3D normal = QVector3D::normal(corners[0]->position, corners[1]->position, corners[2]->position);
        for (Vertex* corner : corners)
            corner->normal += normal;
    }
}

// Copies the memory of the list as it is, so the result outlives the list and has the layout of T.
template <class T>
QByteArray ToBytes(const std::vector<T>& list)
{
    return {reinterpret_cast<const char*>(list.data()), static_cast<qsizetype>(list.size() * sizeof(T))};
}

// Absent or malformed JSON, or JSON that is not an object, gives an empty map and not an error.
QVariantMap ReadExtras(const std::string& json)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(json)).toVariant().toMap();
}

// A missing value or one that is not a number reads as 0; a number too large for a float becomes
// infinite and throws.
float Finite(const QVariant& value)
{
    const float number = value.toFloat();
    Require(std::isfinite(number), "a number is not finite");
    return number;
}

/// An animation's extras: {"loop": bool, "events": [{"time", "name"}], "curves": {name: [[time, value]]}}.
void ReadClipExtras(const QVariantMap& extras, Clip& clip)
{
    clip.loop = extras["loop"].toBool();
    for (const QVariant& entry : extras["events"].toList()) {
        const QVariantMap event = entry.toMap();
        // Needs the final clip.length. In a clip of length 2, an event at 5 moves to 2.
        clip.events.push_back({std::clamp(Finite(event["time"]), 0.0f, clip.length), event["name"].toString()});
    }
    // Stable, so events at the same time keep their order in the file.
    std::ranges::stable_sort(clip.events, {}, &KeyFrameEvent::time);

    const QVariantMap curves = extras["curves"].toMap();
    for (const auto& [name, points] : curves.asKeyValueRange()) {
        Keys curve;
        for (const QVariant& point : points.toList()) {
            // A point with fewer than two entries reads the missing ones as 0.
            curve.times.push_back(Finite(point.toList().value(0)));
            curve.values.emplace_back(Finite(point.toList().value(1)), 0, 0, 0);
        }
        Require(!curve.times.empty() && std::ranges::is_sorted(curve.times), "the keys of a curve are out of order");
        clip.curves[name] = std::move(curve);
    }
}

/// Turns the parser's unchecked records into a model.
class Unpacker
{
public:
    // Keeps a reference, so `file` must outlive this object. There is one empty picture slot for
    // each image, filled on first use.
    explicit Unpacker(const tinygltf::Model& file) : _file(file), _pictures(file.images.size()) {}

    // Moves the result out, so it can be called only once.
    Model Unpack()
    {
        Require(_file.nodes.size() <= MaxNodes, "too many nodes");
        for (const auto& mesh : _file.meshes)
            _model.meshes.push_back(ReadMesh(mesh));
        for (const auto& node : _file.nodes)
            _model.nodes.push_back(ReadNode(node));
        // A file that names no default scene has -1 here and gets its first scene. Without scenes
        // there are no roots, and all nodes are blanked below.
        if (!_file.scenes.empty())
            _model.roots = At(_file.scenes, std::max(_file.defaultScene, 0)).nodes;
        std::vector<char> reached(_model.nodes.size());
        CheckTree(_model.roots, reached, 0);
        // Nodes outside the scene have not been checked for cycles or for bad child indices, so
        // they are emptied. They are not erased, because that would shift the indices that
        // children and tracks use.
        for (size_t i = 0; i < reached.size(); ++i)
            if (!reached[i])
                _model.nodes[i] = {};

        for (const auto& animation : _file.animations)
            _model.clips.push_back(ReadClip(animation));
        return std::move(_model);
    }

private:
    // Dividing the budget avoids the overflow that count * size could have. A full budget allows
    // 268,435,456 / 16 = 16,777,216 elements of 16 bytes. Nothing is given back, so the sum over
    // the whole file is limited.
    void Spend(size_t count, size_t size)
    {
        Require(count <= _budget / size, "the model is too large");
        _budget -= count * size;
    }

    QByteArrayView View(int index) const
    {
        const auto& view = At(_file.bufferViews, index);
        const auto& data = At(_file.buffers, view.buffer).data;
        // Compares by subtraction, since offset plus length could wrap around. The result points
        // into `_file` and copies nothing.
        Require(view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset,
                "a view reaches past its buffer");
        return {data.data() + view.byteOffset, static_cast<qsizetype>(view.byteLength)};
    }

    /// The elements of an accessor; components that it lacks are those of `filler`.
    std::vector<QVector4D> ReadElements(int index, QVector4D filler = {})
    {
        const auto& accessor = At(_file.accessors, index);
        const int width = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type));
        const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor.componentType));
        // A QVector4D has room for four components, so larger matrices are refused, as are unknown
        // types and sparse accessors.
        Require(width >= 1 && width <= 4 && size > 0 && !accessor.sparse.isSparse, "unsupported accessor");
        Require(accessor.count > 0, "an accessor is empty");
        // Paid before the allocation below, so that a false count cannot reserve a lot of memory.
        Spend(accessor.count, sizeof(QVector4D));

        const QByteArrayView view = View(accessor.bufferView);
        const auto length = static_cast<size_t>(view.size());
        const auto element = static_cast<size_t>(width) * static_cast<size_t>(size);
        // A stride of 0 means that the elements lie close together.
        const size_t stride = std::max(At(_file.bufferViews, accessor.bufferView).byteStride, element);
        // The last element needs only its own size, not a whole stride. With a view of 40 bytes,
        // offset 4, and element and stride 12, (40 - 4 - 12) / 12 = 2, so up to three elements
        // fit, the last at bytes 28 to 39.
        Require(accessor.byteOffset <= length && element <= length - accessor.byteOffset &&
                    accessor.count - 1 <= (length - accessor.byteOffset - element) / stride,
                "an accessor reaches past its view");

        std::vector<QVector4D> elements(accessor.count, filler);
        const auto* first = reinterpret_cast<const unsigned char*>(view.data()) + accessor.byteOffset;
        for (size_t i = 0; i < elements.size(); ++i) {
            for (int c = 0; c < width; ++c) {
                elements[i][c] = Number(first + i * stride + static_cast<size_t>(c * size), accessor);
                Require(std::isfinite(elements[i][c]), "a number is not finite");
            }
        }
        return elements;
    }

    // Decodes a picture on first use and keeps it, so that materials that share it pay for it
    // once.
    const QImage& Picture(int index)
    {
        QImage& picture = At(_pictures, index);
        if (!picture.isNull())
            return picture;
        QBuffer source;
        source.setData(View(At(_file.images, index).bufferView).toByteArray());
        QImageReader reader(&source, source.data().startsWith("\x89PNG") ? "png" : "jpeg");
        // With detection off, only the decoder named above is tried; data without the PNG
        // signature must be JPEG.
        reader.setAutoDetectImageFormat(false);
        // Asks for the size ahead of decoding, so the budget can refuse a huge picture in a tiny
        // file. One of 2048 by 2048 costs 16,777,216 bytes.
        const QSize size = reader.size();
        Require(!size.isEmpty(), "a picture cannot be read");
        Spend(static_cast<size_t>(size.width()) * static_cast<size_t>(size.height()), sizeof(QRgb));
        picture = reader.read().convertToFormat(QImage::Format_RGBA8888);
        Require(!picture.isNull(), "a picture cannot be read");
        return picture;
    }

    Material ReadMaterial(int index)
    {
        if (index < 0)
            return {};
        const auto& source = At(_file.materials, index);
        const auto& surface = source.pbrMetallicRoughness;
        Material material;
        material.color = ToVector(surface.baseColorFactor, material.color);
        // Roughness 0 gives 1, 0.25 gives 0.5, and from 0.5 upwards there is no shine.
        material.shine = static_cast<float>(std::clamp(1 - 2 * surface.roughnessFactor, 0.0, 1.0));
        material.lit = !source.name.starts_with("Baked") && !source.extensions.contains("KHR_materials_unlit");
        // Alpha mode MASK counts as blended too.
        material.blended = source.alphaMode != "OPAQUE";
        material.doubleSided = source.doubleSided;
        if (surface.baseColorTexture.index >= 0)
            material.picture = Picture(At(_file.textures, surface.baseColorTexture.index).source);
        return material;
    }

    // The positions set the vertex count, and other attributes must match it. Attributes that the
    // file lacks keep the defaults of Vertex.
    std::vector<Vertex> ReadVertices(const std::map<std::string, int>& attributes)
    {
        Require(attributes.contains("POSITION"), "a mesh has no positions");
        const size_t count = At(_file.accessors, attributes.at("POSITION")).count;
        Spend(count, sizeof(Vertex));
        std::vector<Vertex> vertices(count);
        const auto fill = [&](const char* name, auto assign) {
            if (!attributes.contains(name))
                return;
            // The last filler component is 1, so a colour without alpha becomes opaque.
            const auto values = ReadElements(attributes.at(name), {0, 0, 0, 1});
            Require(values.size() == count, "the attributes of a mesh differ in length");
            for (size_t i = 0; i < count; ++i)
                assign(vertices[i], values[i]);
        };
        fill("POSITION", [](Vertex& vertex, QVector4D value) { vertex.position = value.toVector3D(); });
        fill("NORMAL", [](Vertex& vertex, QVector4D value) { vertex.normal = value.toVector3D(); });
        fill("COLOR_0", [](Vertex& vertex, QVector4D value) { vertex.color = value; });
        fill("TEXCOORD_0", [](Vertex& vertex, QVector4D value) { vertex.uv = {value.x(), value.y()}; });
        return vertices;
    }

    // A vertex costs 48 bytes here and 16 more for its position element, so the budget allows at
    // most 4,194,304 of them, well below the 16,777,216 up to which a float holds each integer.
    std::vector<quint32> ReadIndices(int accessor, size_t vertexCount)
    {
        std::vector<quint32> indices;
        // Without indices the vertices form triangles in the order in which they stand.
        if (accessor < 0) {
            indices.resize(vertexCount);
            std::iota(indices.begin(), indices.end(), 0U);
        } else {
            // The budget keeps the vertex count within the integers that a float holds exactly.
            for (const QVector4D index : ReadElements(accessor)) {
                Require(index.x() >= 0 && index.x() < static_cast<float>(vertexCount), "a triangle lacks a corner");
                indices.push_back(static_cast<quint32>(index.x()));
            }
        }
        Require(indices.size() % 3 == 0, "a triangle lacks a corner");
        return indices;
    }

    Mesh ReadMesh(const tinygltf::Mesh& source)
    {
        Mesh mesh;
        for (const auto& primitive : source.primitives) {
            // Points, lines, strips and fans are left out, so a mesh may end up with no surfaces.
            if (primitive.mode != TINYGLTF_MODE_TRIANGLES)
                continue;
            auto vertices = ReadVertices(primitive.attributes);
            const auto indices = ReadIndices(primitive.indices, vertices.size());
            if (!primitive.attributes.contains("NORMAL"))
                ComputeNormals(vertices, indices);
            Bounds bounds;
            for (const Vertex& vertex : vertices)
                bounds.Add(vertex.position);
            mesh.push_back({ToBytes(vertices), ToBytes(indices), bounds, ReadMaterial(primitive.material)});
        }
        return mesh;
    }

    Node ReadNode(const tinygltf::Node& source)
    {
        if (source.mesh >= 0)
            _placedSurfaces += At(_model.meshes, source.mesh).size();
        Require(_placedSurfaces <= MaxPlacedSurfaces, "too many surfaces");
        // The child indices are copied unchecked; CheckTree tests them once all nodes exist.
        return {QString::fromStdString(source.name), ReadPose(source), std::max(source.mesh, None), source.children,
                ReadExtras(source.extras_json_string)};
    }

    void CheckTree(const std::vector<int>& nodes, std::vector<char>& reached, int depth) const
    {
        Require(depth <= MaxDepth, "the nodes are nested too deeply");
        for (const int node : nodes) {
            // Marks the node before going down, so a cycle comes back to a marked node and throws
            // just as a shared child does.
            Require(!std::exchange(At(reached, node), true), "a node has two parents");
            CheckTree(At(_model.nodes, node).children, reached, depth + 1);
        }
    }

    Track ReadTrack(const tinygltf::AnimationSampler& sampler, int node, Path path)
    {
        // Called only for its range check; a channel without a target node throws here.
        At(_model.nodes, node);
        Track track{{.stepped = sampler.interpolation == "STEP"}, node, path};
        for (const QVector4D time : ReadElements(sampler.input))
            track.times.push_back(time.x());
        Require(std::ranges::is_sorted(track.times), "the keys of a clip are out of order");

        // A spline key is a tangent, the value and another tangent; its values are joined by straight lines.
        const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
        const auto values = ReadElements(sampler.output);
        Require(values.size() == track.times.size() * perKey, "the times and values of a clip differ in length");
        // Integer division picks the start: 0 for one value per key, 1 for three, which then takes
        // the values 1, 4, 7 and so on.
        for (size_t i = perKey / 2; i < values.size(); i += perKey)
            track.values.push_back(values[i]);
        return track;
    }

    Clip ReadClip(const tinygltf::Animation& animation)
    {
        static const std::map<std::string, Path> Paths{
            {"translation", Path::Position}, {"rotation", Path::Rotation}, {"scale", Path::Scale}};
        Clip clip;
        clip.name = QString::fromStdString(animation.name);
        for (const auto& channel : animation.channels) {
            const auto path = Paths.find(channel.target_path);
            // Other targets, such as morph weights, are skipped.
            if (path == Paths.end())
                continue;
            const auto& sampler = At(animation.samplers, channel.sampler);
            clip.tracks.push_back(ReadTrack(sampler, channel.target_node, path->second));
            // There is a last key because ReadElements refuses empty accessors. The clip lasts as
            // long as its longest track.
            clip.length = std::max(clip.length, clip.tracks.back().times.back());
        }
        // Comes after the tracks, because the events are clamped to the length they give.
        ReadClipExtras(ReadExtras(animation.extras_json_string), clip);
        return clip;
    }

    const tinygltf::Model& _file;
    std::vector<QImage> _pictures;
    Model _model;
    size_t _budget = MaxUnpackedBytes;
    size_t _placedSurfaces = 0;
};

} // namespace

Model GlbReader::Read(const QByteArray& bytes)
{
    Require(static_cast<size_t>(bytes.size()) <= MaxUnpackedBytes, "the model is too large");
    // Both temporaries live until the end of this statement, so the reference inside Unpacker
    // stays valid.
    return Unpacker(Parse(bytes)).Unpack();
}
