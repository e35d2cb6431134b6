/*
 * Maintains the object tree: parent links, sibling order, active flags, path lookup and world
 * positions. The Scene holds the list of roots and the objects' sibling lists are reached through
 * it, so moves and activity changes end in Scene::RefreshHierarchy to bring the subtree up to
 * date. Components are stored here first and then handed to the Scene.
 */
#include "Engine/Core/GameObject.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Scene.h"
#include "Engine/Debug.h"

namespace Engine {

GameObject::GameObject(Scene* scene, std::string objectName) : name(std::move(objectName)), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

// Starts at this object, so an object counts as its own child; SetParent relies on that to refuse
// both itself and its descendants with one test. A null ancestor gives false.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o == ancestor) return true;
  }
  return false;
}

void GameObject::SetParent(GameObject* newParent) {
  if (newParent == parent_) return;
  if (newParent && newParent->IsChildOf(this)) {
    Debug::LogError("SetParent: '" + name + "' cannot become a child of itself or of its own descendant '" +
                    newParent->name + "'");
    return;
  }
  if (newParent && newParent->scene_ != scene_) {
    Debug::LogError("SetParent: '" + name + "' and '" + newParent->name + "' belong to different scenes");
    return;
  }
  if (dying_ || (newParent && newParent->dying_)) {
    Debug::LogWarning("SetParent: '" + name + "' ignored while the hierarchy is being destroyed");
    return;
  }
  // The object leaves its old sibling list while parent_ still names the old parent; the refresh
  // comes last so that it sees the new link.
  scene_->DetachFromParent(this);
  parent_ = newParent;
  (newParent ? newParent->children_ : scene_->roots_).push_back(this);
  scene_->RefreshHierarchy(this);
}

// Returns -1 when the object is not in its sibling list.
int GameObject::GetSiblingIndex() const {
  const auto& siblings = scene_->SiblingsOf(const_cast<GameObject*>(this));
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = scene_->SiblingsOf(this);
  auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it == siblings.end()) return;
  siblings.erase(it);
  // Counted after the removal, so index is the final position: moving A to 2 in A, B, C, D leaves
  // B, C, D, last is 3, and the result is B, C, A, D.
  const int last = static_cast<int>(siblings.size());
  const int at = index < 0 ? 0 : (index > last ? last : index);
  siblings.insert(siblings.begin() + at, this);
}

// The size is one past the last slot, and SetSiblingIndex clamps it back.
void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(scene_->SiblingsOf(this).size())); }

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  scene_->RefreshHierarchy(this);
}

GameObject* GameObject::Find(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (path.empty()) return const_cast<GameObject*>(this);
  const std::size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  // For "a/b" head is "a" and rest is "b"; without a slash rest is empty, which makes the
  // recursive call return the child itself.
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (GameObject* child : children_) {
    if (child->name != head) continue;
    // A same-named child that lacks the rest of the path does not end the search; later siblings
    // are still tried.
    if (GameObject* found = child->Find(rest)) return found;
  }
  return nullptr;
}

Vector3 GameObject::WorldPosition() const {
  Vector3 p = transform.localPosition;
  for (const GameObject* o = parent_; o; o = o->parent_) {
    const Transform& t = o->transform;
    // Each ancestor scales, then rotates, then translates. Local (1, 0) under a parent with scale
    // 2, rotation 90 and position (5, 0) becomes (2, 0), then (0, 2), then (5, 2).
    Vector3 scaled = Vector3::Scale(p, t.localScale);
    if (t.localRotationZ != 0.0f) {
      const float rad = t.localRotationZ * Mathf::Deg2Rad;
      const float c = std::cos(rad);
      const float s = std::sin(rad);
      scaled = Vector3{scaled.x * c - scaled.y * s, scaled.x * s + scaled.y * c, scaled.z};
    }
    p = scaled + t.localPosition;
  }
  return p;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  // The back pointer and ownership are set before Scene::Attach, since Awake may run there and
  // Component::GetComponent needs gameObject_.
  raw->gameObject_ = this;
  components_.push_back(std::move(component));
  scene_->Attach(this, raw);
}

}  // namespace Engine
