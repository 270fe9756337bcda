#pragma once
// The interface of pooled objects: what an instance does when the pool hands it out and when it takes it
// back. The pool itself never calls it; it sends the named messages "OnSpawn" and "OnUnspawn" to the
// instance's object instead (see ObjectPool).
class IReusable {
  public:
    virtual ~IReusable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnUnspawn() = 0;
};
