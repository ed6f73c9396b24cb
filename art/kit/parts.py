"""Turns shapes into the named nodes of a model."""

import math

import bpy

from .shapes import group, rotation

FRAME_RATE = 30


def begin():
    """Starts an empty model."""
    bpy.ops.wm.read_factory_settings(use_empty=True)
    bpy.context.scene.render.fps = FRAME_RATE


def _material(name):
    material = bpy.data.materials.get(name)
    if not material:
        material = bpy.data.materials.new(name)
        material.diffuse_color = (1, 1, 1, 1)
        material.roughness = 0.8
        material.use_backface_culling = True
    return material


def _mesh(name, shape, baked, crease):
    mesh = bpy.data.meshes.new(name)
    mesh.from_pydata(shape.points, [], shape.faces)
    mesh.polygons.foreach_set("use_smooth", shape.smooth)
    mesh.use_auto_smooth, mesh.auto_smooth_angle = True, math.radians(crease)
    mesh.materials.append(_material("Baked" if baked else "Lit"))
    mesh.attributes.new("glow", "FLOAT", "POINT").data.foreach_set("value", shape.glows)
    colours = mesh.color_attributes.new("Colour", "FLOAT_COLOR", "CORNER")
    colours.data.foreach_set("color", [c for loop in mesh.loops for c in (*shape.colours[loop.vertex_index], 1)])
    mesh.color_attributes.active_color = colours
    mesh.color_attributes.render_color_index = 0
    return mesh


def _weight_normals(node):
    """Keeps broad faces flat, so that only their bevels look round."""
    modifier = node.modifiers.new("Normals", "WEIGHTED_NORMAL")
    modifier.keep_sharp = True
    with bpy.context.temp_override(object=node):
        bpy.ops.object.modifier_apply(modifier=modifier.name)


def part(name, *shapes, at=(0, 0, 0), turned=(0, 0, 0), parent=None, baked=False, crease=50, like=None):
    """One node, with its pivot `at` a point of its parent. The shapes, given about that pivot, become one mesh.

    Without shapes the node is an empty anchor; `like` shares the mesh of another part. A `baked` part is drawn
    unlit, so bake it with a Lighting. Edges sharper than `crease` degrees stay sharp.
    """
    mesh = like.data if like else _mesh(name, group(*shapes), baked, crease) if shapes else None
    node = bpy.data.objects.new(name, mesh)
    node.parent, node.location = parent, at
    node.rotation_mode, node.rotation_quaternion = "QUATERNION", rotation(*turned)
    bpy.context.scene.collection.objects.link(node)
    if shapes:
        _weight_normals(node)
    return node
