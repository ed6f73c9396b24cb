"""Writes a model into content/models, and pictures of it for the artist."""

import ast
import json
import math
import struct
import sys
from pathlib import Path

import bpy
import numpy
from io_scene_gltf2.blender.exp.gltf2_blender_gather_primitives_extract import PrimitiveCreator
from mathutils import Matrix, Vector

from .palette import PAPER_SHADE

MODELS = Path(__file__).resolve().parents[2] / "content" / "models"

# Blender 3.4's exporter still uses an alias that Debian's numpy has dropped.
numpy.bool = bool


def _read_corner_colours(exporter, attribute):
    colours = numpy.empty(len(exporter.blender_mesh.loops) * 4, dtype=numpy.float32)
    exporter.blender_mesh.color_attributes["Colour"].data.foreach_get("color", colours)
    for channel in range(4):
        exporter.dots[f"{attribute['gltf_attribute_name']}{channel}"] = colours[channel::4]


# It also looks the colours of face corners up by vertex, which scrambles them.
if bpy.app.version < (3, 5):
    PrimitiveCreator._PrimitiveCreator__get_color_attribute = _read_corner_colours


def _add_clip_extras(path):
    """The exporter has no way to attach extras to an animation merged from several tracks."""
    data = path.read_bytes()
    length = struct.unpack_from("<I", data, 12)[0]
    document, rest = json.loads(data[20:20 + length]), data[20 + length:]
    for animation in document.get("animations", []):
        animation["extras"] = ast.literal_eval(bpy.context.scene.get(f"clip:{animation['name']}", "{}"))
    body = json.dumps(document, separators=(",", ":")).encode()
    body += b" " * (-len(body) % 4)
    path.write_bytes(struct.pack("<4sIII4s", b"glTF", 2, 20 + len(body) + len(rest), len(body), b"JSON") + body + rest)


def export(name, folder=MODELS, pictured=False):
    """Writes every part and clip to content/models/NAME.glb. A model with nothing lit needs no normals.

    Only a `pictured` model keeps its texture coordinates.
    """
    path = folder / f"{name}.glb"
    folder.mkdir(parents=True, exist_ok=True)
    bpy.ops.export_scene.gltf(filepath=str(path), export_yup=False, export_texcoords=pictured,
                              export_normals="Lit" in bpy.data.materials, export_force_sampling=False,
                              export_frame_range=False)
    _add_clip_extras(path)
    triangles = sum(len(p.vertices) - 2 for node in bpy.data.objects if node.data for p in node.data.polygons)
    print(f"MODEL {path.name}: {triangles} triangles, {path.stat().st_size // 1024} KiB")


def _shade_like_the_game(material):
    material.use_nodes = True
    nodes, link = material.node_tree.nodes, material.node_tree.links.new
    nodes.clear()
    colour, geometry, emission, clear, sides, output = (nodes.new(f"ShaderNode{kind}") for kind in (
        "VertexColor", "NewGeometry", "Emission", "BsdfTransparent", "MixShader", "OutputMaterial"))
    colour.layer_name = "Colour"
    link(colour.outputs["Color"], emission.inputs["Color"])
    if not material.name.startswith("Baked"):
        facing, light = nodes.new("ShaderNodeVectorMath"), nodes.new("ShaderNodeMapRange")
        facing.operation, facing.inputs[1].default_value = "DOT_PRODUCT", Vector((-0.45, 0.7, 0.6)).normalized()
        light.inputs["To Min"].default_value, light.inputs["To Max"].default_value = 0.55, 1.1
        link(geometry.outputs["Normal"], facing.inputs[0])
        link(facing.outputs["Value"], light.inputs["Value"])
        link(light.outputs[0], emission.inputs["Strength"])
    for index, source in enumerate((geometry.outputs["Backfacing"], emission.outputs[0], clear.outputs[0])):
        link(source, sides.inputs[index])
    link(sides.outputs[0], output.inputs["Surface"])


def _camera(eye, target, fov):
    camera = bpy.data.objects.new("Preview", bpy.data.cameras.new("Preview"))
    camera.data.sensor_fit, camera.data.angle_y, camera.data.clip_end = "VERTICAL", math.radians(fov), 500
    back = (Vector(eye) - Vector(target)).normalized()
    right = Vector((0, 1, 0)).cross(back).normalized()
    camera.matrix_world = Matrix.Translation(eye) @ Matrix((right, back.cross(right), back)).transposed().to_4x4()
    bpy.context.scene.collection.objects.link(camera)
    return camera


def preview(name, eye, target, fov=40, size=(960, 540), clip=None, time=0.0, background=PAPER_SHADE):
    """With `-- --preview DIR` on the command line, renders DIR/NAME.png. Call it after export.

    `fov` is vertical. With a `clip` the model is shown as it stands at that `time`.
    """
    if "--preview" in sys.argv:
        path = Path(sys.argv[sys.argv.index("--preview") + 1]) / f"{name}.png"
        render(path, eye, target, fov, size, clip, time, background)


def render(path, eye, target, fov, size, clip=None, time=0.0, background=PAPER_SHADE, samples=3):
    """Writes a picture of the model, shaded as in the game."""
    scene = bpy.context.scene
    for material in bpy.data.materials:
        _shade_like_the_game(material)
    scene.world = scene.world or bpy.data.worlds.new("Preview")
    scene.world.color = background
    scene.camera = _camera(eye, target, fov)
    scene.render.engine, scene.view_settings.view_transform = "CYCLES", "Standard"
    scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.max_bounces = samples, False, 0
    scene.cycles.transparent_max_bounces = 32
    scene.render.resolution_x, scene.render.resolution_y = size
    scene.render.filepath = str(path)
    scene.render.dither_intensity, scene.render.image_settings.color_mode = 0, "RGB"
    rests = []
    for node in clip.nodes() if clip else []:
        node.animation_data_clear()
        for path, value in clip.transform(node, time).items():
            rests.append((node, path, getattr(node, path).copy()))
            setattr(node, path, value)
    bpy.ops.render.render(write_still=True)
    for node, path, value in rests:
        setattr(node, path, value)
    bpy.data.objects.remove(scene.camera)
