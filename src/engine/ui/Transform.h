#pragma once
// The placement of every GameObject: local position, rotation (Euler angles in degrees, applied about z, then
// x, then y; read back wrapped into [0, 360), as set they may be any angle) and scale, relative to the parent
// object; world values through the parents. Every GameObject owns one (GameObject::transform()).
//
// UI objects also carry a RectTransform component; their local x and y then follow from the parent's
// rectangle, the anchors, the pivot and the anchored position, and setting the local or world position writes
// the anchored position. The object that holds the topmost Canvas of a UI tree is placed by the canvas
// (screen-space: its world units are screen pixels, see Canvas.h); values set on it are ignored.
//
// The transform also keeps, per object, which UI components it carries (rectangle, canvas, canvas group,
// graphic, rect mask, control, pointer-event handlers), recorded as each component is attached, so that the
// pointer dispatcher and the renderer never search components by type in their per-frame walks.
#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/Affine.h"

namespace engine {

class GameObject;
class Component;
class RectTransform;
class Canvas;
class CanvasGroup;
class Graphic;
class RectMask2D;
class Selectable;
class IPointerEnterHandler;
class IPointerExitHandler;
class IPointerDownHandler;
class IPointerUpHandler;
class IPointerClickHandler;
class IInitializePotentialDragHandler;
class IBeginDragHandler;
class IDragHandler;
class IEndDragHandler;
class IDropHandler;
class ITouchFilter;

// An object's frame as one walk from the root computes it.
struct TransformFrame {
    Affine world;                  // local -> world
    Rect rect;                     // the object's rectangle in its local space (relative to its pivot)
    bool hasRect = false;          // false: not a UI rectangle (rect is empty)
    Canvas* rootCanvas = nullptr;  // the canvas that places this UI tree; null outside any canvas
};

// The pointer-event interfaces that one component implements (null where it does not).
struct UIHandlerEntry {
    Handle<Component> component;
    IPointerEnterHandler* enter = nullptr;
    IPointerExitHandler* exit = nullptr;
    IPointerDownHandler* down = nullptr;
    IPointerUpHandler* up = nullptr;
    IPointerClickHandler* click = nullptr;
    IInitializePotentialDragHandler* initDrag = nullptr;
    IBeginDragHandler* beginDrag = nullptr;
    IDragHandler* drag = nullptr;
    IEndDragHandler* endDrag = nullptr;
    IDropHandler* drop = nullptr;
    ITouchFilter* touchFilter = nullptr;
};

class Transform {
  public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform* parent() const;

    // --- local values (relative to the parent) ---
    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 p);
    // Wrapped into [0, 360) per axis: 1935 reads back as 135, -45 as 315.
    Vector3 localEulerAngles() const { return WrapEuler(localEuler_); }
    void SetLocalEulerAngles(Vector3 degrees) { localEuler_ = degrees; }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // --- world values ---
    Vector3 position() const;
    void SetPosition(Vector3 p);
    void Translate(Vector3 worldDelta) { SetPosition(position() + worldDelta); }
    // The sum of the Euler angles up the parents, wrapped into [0, 360): exact for rotations about z, which
    // is all a 2D scene uses.
    Vector3 eulerAngles() const;
    // Each angle moved by whole turns into [0, 360).
    static Vector3 WrapEuler(Vector3 degrees);
    void SetEulerAngles(Vector3 degrees);
    // The product of the scales up the parents (ignores the skew that rotated, unevenly scaled parents give).
    Vector3 lossyScale() const;
    Affine localToWorldMatrix() const { return Frame().world; }
    Affine worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return Frame().world.MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return worldToLocalMatrix().MultiplyPoint(world); }

    // Moves the object under `parent` (null: a root) as its last child. With worldPositionStays the world
    // position, rotation and scale are kept; without, the local values (and a rectangle's anchored layout)
    // are.
    void SetParent(GameObject* parent, bool worldPositionStays = true);

    // The frame from the root down to this object (one walk up, one fold down).
    TransformFrame Frame() const;
    // Frame().rect alone, from a walk of the rectangles without the matrices (empty when not a rectangle).
    Rect FrameRect() const;
    // This object's frame given its parent's (null: a root). Walks that go down the tree use this.
    TransformFrame ChildFrame(const TransformFrame* parentFrame) const;

    // --- UI components on this object (null when absent or destroyed) ---
    RectTransform* rectTransform() const { return rect_.Get(); }
    Canvas* canvas() const { return canvas_.Get(); }
    CanvasGroup* canvasGroup() const { return group_.Get(); }
    Graphic* graphic() const { return graphic_.Get(); }
    RectMask2D* rectMask() const { return mask_.Get(); }
    Selectable* selectable() const { return selectable_.Get(); }
    // Entries of destroyed components stay until the next attach; check `component` before use.
    const std::vector<UIHandlerEntry>& handlers() const { return handlers_; }
    // True when this object holds the canvas that places its UI tree (no canvas above it).
    bool isRootCanvas() const;

    // Called by GameObject when a component is attached.
    void OnComponentAttached(Component* c);

  private:
    Rect ParentRect() const;

    GameObject* owner_;
    Vector3 localPosition_{};
    Vector3 localEuler_{};
    Vector3 localScale_{1, 1, 1};
    Handle<RectTransform> rect_;
    Handle<Canvas> canvas_;
    Handle<CanvasGroup> group_;
    Handle<Graphic> graphic_;
    Handle<RectMask2D> mask_;
    Handle<Selectable> selectable_;
    std::vector<UIHandlerEntry> handlers_;
};

}  // namespace engine
