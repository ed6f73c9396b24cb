#pragma once

#include "bank/shop/ProductUI.h"
#include "engine/widgets/ListBox.h"
#include "ui/pages/UIPage.h"

namespace Bank {

/// A list of products that is fetched when it is shown, unless it is still up to date.
class UIRefreshPage : public UIPage
{
    Q_OBJECT
    QML_ANONYMOUS
    /// Its rows each carry a ProductUI.
    SCENE_REF(ListBox, productList)

public:
    void Show() override;
    void ToPrevious() override;
    void Refresh() override { UpdateData(); }
    virtual void UpdateData() {}

    bool loaded = false;

protected:
    /// Lists products, or lines of the cart.
    template <class Item>
    void SetSource(std::vector<Item> items)
    {
        const int count = static_cast<int>(items.size());
        _source.Renew();
        productList->onBindRow.Subscribe(_source, [items = std::move(items)](const SceneObject& row, int index) {
            if (index < std::ssize(items))
                row.GetComponentInChildren<ProductUI>()->Set(items[index]);
        });
        productList->SetCount(count);
        loaded = true;
    }

private:
    Lifetime _source;
};

} // namespace Bank
