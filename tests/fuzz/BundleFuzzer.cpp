/*
 * Offers each input to ModelAsset as a bundle and, if it loads, looks up the roots, clips and node
 * extras and converts the whole asset. The results are dropped, because a run fails only by
 * crashing or by an escaping exception.
 */
#include "engine/world/ModelAsset.h"
#include "engine/world/gltf/ModelData.h"
#include "tests/fuzz/Quiet.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString error;
    const ModelAsset::Ptr asset = ModelAsset::FromBytes(bytes, &error);
    // A refused bundle is an ordinary outcome, so it returns 0 like an accepted one.
    if (!asset)
        return 0;

    // What a scene and the bundle's described components read of it.
    for (const QString& root : asset->RootNames())
        asset->IndexOf(root);
    for (const auto& [name, length] : asset->ClipLengths())
        asset->FindClip(name);
    for (const ModelData::Node& node : asset->Data().nodes) {
        for (const char* kind : {"BundleMouseHelper", "BundleVersionHelper", "BundleEventsHelper"})
            node.extras.value(kind).toMap();
    }
    asset->ToVariant();
    return 0;
}
