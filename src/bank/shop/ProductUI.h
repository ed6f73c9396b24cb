#pragma once

#include "bank/api/BankRecords.h"
#include "engine/core/Component.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Picture.h"

namespace Bank {

/// One product: a row of the shop, a line of the cart, or the whole detail page.
class ProductUI : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Flags. The detail page has its own together with that of the view it was opened from.
    enum ProductMode { None = 0, StoreView = 1, CartView = 2, DetailView = 4 };
    Q_ENUM(ProductMode)

    SCENE_VALUE(int, mode, None)
    SCENE_VALUE(QColor, defaultButtonColor, {})
    SCENE_VALUE(QColor, disabledButtonColor, {})
    SCENE_REF(Picture, image)
    SCENE_REF(Label, title)
    SCENE_REF(Label, description)
    SCENE_REF(Label, priceText)
    SCENE_OBJECT(priceTextParent)
    SCENE_REF(Label, vipPrice)
    SCENE_OBJECT(vipPriceParent)
    /// Puts the product into the cart.
    SCENE_REF(Button, button)
    SCENE_REF(Button, deleteButton)
    /// The stepper, and its plus button.
    SCENE_OBJECT(addAmount)
    SCENE_REF(Button, addButton)
    SCENE_REF(Label, quantityText)

    /// Pictures in the lists are scaled to a square of this many pixels.
    static constexpr int ThumbnailSize = 100;

    void Set(const Product& product);
    void Set(const CartProduct& line);
    /// Shows what `view` shows, in full.
    void SetDetailOf(const ProductUI& view);
    void UpdateLang();
    void UpdateCartButton();

    Q_INVOKABLE void ShowProduct();
    Q_INVOKABLE void AddToCart();
    Q_INVOKABLE void DeleteFromCart();
    Q_INVOKABLE void ChangeCart(int value);

private:
    bool IsCartView() const { return mode & CartView; }
    void UpdatePrices();
    void UpdatePicture();
    /// This view's own line in the cart, else the product's last one.
    std::optional<CartProduct> Line() const;

    std::optional<Product> _product;
    std::optional<CartProduct> _cartProduct;
    QString _prevImg;
    /// Renewed with each new picture, which drops the download of the one before.
    Lifetime _download;
};

} // namespace Bank
