#include "xiake/rewards/NewHBPage.h"

#include "engine/Log.h"

void NewHBPage::InitPage(float num, float adNum, const std::string& sign, bool needOpenn, bool needDou,
                         Callback callBack, Callback openCallBack, int chuanhb) {
    engine::Log::Info("NewHBPage::InitPage num=" + std::to_string(num) + " adNum=" + std::to_string(adNum) +
                      " sign=" + sign + " needOpenn=" + (needOpenn ? "1" : "0") +
                      " needDou=" + (needDou ? "1" : "0") + " chuanhb=" + std::to_string(chuanhb));
    if (openCallBack) openCallBack();
    if (callBack) callBack();
}
