#pragma once

#include "bank/shop/ProductUI.h"
#include "ui/pages/UIPage.h"

namespace Bank {

/// One product in full. It leads back to the list that it was opened from.
class ProductView : public UIPage
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Bank::ProductUI, productUI)

public:
    void Init(const ProductUI& view);
    UIPage* GetPreviousPage() override;

private:
    int _mode = ProductUI::None;
};

} // namespace Bank
