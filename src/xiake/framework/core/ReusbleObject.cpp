/*
 * Registers both names so that ObjectPool::SendPoolMessage finds this component.
 */
#include "xiake/framework/core/ReusbleObject.h"

ReusbleObject::ReusbleObject() {
    RegisterMethod("OnSpawn", [this] { OnSpawn(); });
    RegisterMethod("OnUnspawn", [this] { OnUnspawn(); });
}
