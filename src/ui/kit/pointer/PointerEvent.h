#pragma once

#include "engine/core/SceneObject.h"

#include <QPointF>

/// What a PointerArea tells components. Distances are in stage units, and y grows downwards.
struct PointerEvent
{
    QPointF position;
    /// The movement of one frame. At the end of a drag, its last movement.
    QPointF delta;
    /// The PointerArea that was hit.
    SceneObject area;
};

// A component implements those kinds of event that it wants.

struct IPointerClickHandler
{
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& eventData) = 0;
};

struct IPointerPressHandler
{
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& eventData) = 0;
    virtual void OnPointerUp(const PointerEvent& eventData) = 0;
};

struct IPointerEnterHandler
{
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& eventData) = 0;
};

struct IPointerExitHandler
{
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& eventData) = 0;
};

struct IDragHandler
{
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& eventData) = 0;
    virtual void OnBeginDrag(const PointerEvent& eventData) = 0;
    virtual void OnEndDrag(const PointerEvent& eventData) = 0;
};
