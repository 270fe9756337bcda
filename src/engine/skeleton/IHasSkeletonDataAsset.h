#pragma once
// Something that tells the skeleton runtime which skeleton data it uses (null: none).
#include <memory>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

class IHasSkeletonDataAsset {
  public:
    virtual ~IHasSkeletonDataAsset() = default;
    virtual std::shared_ptr<const SkeletonData> GetSkeletonDataAsset() const = 0;
};

}  // namespace engine
