#pragma once
// The donation shop, where gold is bought: opened by the top panel's gold "+", by an upgrade
// or supply the gold does not pay for, and by the piggy bank. It holds its views laid out in
// advance; one is chosen at start (InitializeShop) and only that one is ever shown.

#include <stdexcept>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <fmt/format.h>

#include "features/donate-offers-core/Configs/ConfigDonates.h"
#include "features/donate-shop/UI/UiDonateShopView.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneObject.h"
#include "ui/screens/UiScreenBase.h"

namespace tapcast::features {

class UiDonateShopScreen final : public ui::UiScreenBase {
public:
    // Scene fields.
    std::vector<platform::scene::Ref<UiDonateShopView>> _shops;

    // Chooses and starts the laid-out view of exactly class T. Throws std::logic_error when a
    // view is chosen already ("Shop already initialized") or none is of class T.
    template <class T>
    T& InitializeShop(const ConfigDonates& configDonates) {
        if (_shop != nullptr) throw std::logic_error("Shop already initialized");
        for (const auto& ref : _shops) {
            UiDonateShopView* view = ref.Get();
            if (view == nullptr || typeid(*view) != typeid(T)) continue;
            _shop = view;
            view->Owner().SetActive(true);
            view->InitScreen(*_context, configDonates);
            return static_cast<T&>(*view);
        }
        throw std::logic_error(fmt::format("No shop with type {}", T::kClassName));
    }

    // The chosen view as class T; throws std::logic_error when it is of another class.
    template <class T>
    T& GetShop() const {
        if (_shop == nullptr || typeid(*_shop) != typeid(T))
            throw std::logic_error(fmt::format("Can't return shop with type {}, current shop type {}", T::kClassName,
                                               _shop != nullptr ? _shop->ClassName() : std::string_view()));
        return static_cast<T&>(*_shop);
    }

    bool IsShopChosen() const { return _shop != nullptr; }

protected:
    void InitScreen(shell::IContextForUi& context) override { _context = &context; }
    void FreeScreen() override;
    void OnPreShow() override;
    void OnPreHide() override;

private:
    shell::IContextForUi* _context = nullptr;
    UiDonateShopView* _shop = nullptr;
};

}  // namespace tapcast::features
