#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {

class Scene;

// Local placement of an object relative to its parent.
struct Transform {
  Vector3 localPosition;
  Vector3 localScale{1.0f, 1.0f, 1.0f};
  float localRotationZ = 0.0f;  // degrees, counter-clockwise
};

// UI placement in canvas units of the 1080 x 1920 portrait reference.
struct RectTransform {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta;
};

// A node of the scene: name, ordered children, active state, placement and components.
// Created and owned by a Scene (Scene::CreateObject); addresses are stable until destroyed.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag;
  Transform transform;
  RectTransform rect;

  Scene& scene() const { return *scene_; }
  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  // nullptr when index is out of range.
  GameObject* GetChild(int index) const;

  // nullptr makes it a root. The object goes last among its new siblings. Refuses (logs an
  // error) to parent an object under itself or one of its descendants.
  void SetParent(GameObject* newParent);
  int GetSiblingIndex() const;
  // Clamped to the valid range.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const GameObject* ancestor) const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs OnEnable/OnDisable on the enabled components of every object whose in-hierarchy state
  // changes (this one first, then children in order); objects that become inactive lose all
  // their components' routines.
  void SetActive(bool value);

  bool CompareTag(std::string_view t) const { return tag == t; }
  // Scene::Destroy was called on it or an ancestor.
  bool destroying() const { return destroying_; }

  // Constructs T with args and attaches it. After Scene::Begin it gets Awake at once, then
  // OnEnable when active and enabled.
  template <class T, class... A>
  T* AddComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    auto owned = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }

  // First component of type T (or derived from T), in order of addition.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // This object first, then descendants depth-first in child order. Inactive objects are
  // skipped unless includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (GameObject* child : children_) {
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
      if (T* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Descendant by child path "a/b/c" (names; the first match in child order wins).
  // An empty path is this object.
  GameObject* Find(std::string_view path) const;

  // Position in the root's space: parents' positions, scales and z rotations applied.
  Vector3 WorldPosition() const;

 private:
  friend class Scene;
  friend class Component;
  GameObject(Scene* scene, std::string objectName);

  void AttachComponent(std::unique_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (const auto& c : components_) {
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    for (GameObject* child : children_) child->CollectInChildren<T>(out, includeInactive);
  }

  Scene* scene_;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::size_t ownerIndex_ = 0;  // slot in the scene's owning list
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool dying_ = false;  // its destruction is running right now
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace Engine
