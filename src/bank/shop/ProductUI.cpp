/*
 * Fills one product view and turns its buttons into cart changes. Every Set ends in Set(Product),
 * which stores the product and redraws texts, prices, picture and buttons according to the mode.
 * Adding and deleting go to the server and reload through the bank, whereas stepping the quantity
 * only edits the local cart until the purchase. Line decides which cart line a button acts on.
 */
#include "bank/shop/ProductUI.h"

#include "app/session/Session.h"
#include "bank/api/BankApi.h"
#include "bank/pages/BankUIManager.h"
#include "bank/shop/ProductView.h"
#include "foundation/images/ImageHelper.h"

namespace Bank {

void ProductUI::Set(const Product& product)
{
    _product = product;
    title->SetText(product.title);
    // The description is optional, unlike the title.
    if (description)
        description->SetText(product.detail);
    button->SetColor(product.IsOrderable() ? defaultButtonColor : disabledButtonColor);
    UpdateLang();
    UpdatePrices();
    UpdatePicture();
    UpdateCartButton();
}

void ProductUI::Set(const CartProduct& line)
{
    _cartProduct = line;
    // The mode and the line must be in place before the product is set, because prices and buttons
    // are drawn from them.
    mode |= CartView;
    Set(line.product);
}

void ProductUI::SetDetailOf(const ProductUI& view)
{
    // Keeps the source's flags, so a detail opened from the cart has 2 | 4 = 6 and still behaves
    // as a cart view.
    mode = view.mode | DetailView;
    _cartProduct = view._cartProduct;
    if (view._product)
        Set(*view._product);
}

void ProductUI::UpdateLang()
{
    button->SetText(
        Session::GetLanguageString(_product && _product->IsOrderable() ? "ToCartText" : "NotAvailableText"));
    deleteButton->SetText(Session::GetLanguageString("DeleteAbacusText"));
}

void ProductUI::UpdatePrices()
{
    const bool isVip = _product->IsVipPrice(IsCartView());
    priceText->SetText((_product->price.isEmpty() ? "0" : _product->price) + " TVC");
    // In the cart a VIP price replaces the ordinary one; in the shop both are shown.
    priceTextParent.SetActive(!isVip || !IsCartView());
    vipPrice->SetText(BankUIManager::CoinText(_product->vip));
    vipPriceParent.SetActive(isVip);
}

void ProductUI::UpdatePicture()
{
    const QString& address = _product->Img();
    // The exchange stores the new address and yields the old one, so a redraw with the same
    // address neither flickers nor downloads again.
    if (std::exchange(_prevImg, address) == address)
        return;
    // Comes before the new request, so that a slow reply for the previous product cannot overwrite
    // this picture.
    _download.Renew();
    image->SetImage({});

    // Size 0 stands for the detail page, which is not held to the thumbnail size.
    const int size = mode & DetailView ? 0 : ThumbnailSize;
    if (address.startsWith("http")) {
        const auto show = [target = image](const QImage& picture) {
            if (target)
                target->SetImage(picture);
        };
        Session::RequestSpriteByUrl(address, size, {_download, show});
    } else if (address.startsWith("data:image")) {
        image->SetImage(ImageHelper::GetSpriteFromBaseUrl(address, size));
    }
}

void ProductUI::UpdateCartButton()
{
    // A cart row counts just its own line. A shop row passes null and sums all lines of the
    // product, so lines of 2 and 3 show 5.
    const CartProduct* line = IsCartView() && _cartProduct ? &*_cartProduct : nullptr;
    const int quantity = _product ? BankUIManager::I()->cartManager.GetCount(line, &*_product) : 0;
    quantityText->SetText(QString::number(quantity));
    addAmount.SetActive(quantity > 0);
    deleteButton->SetActive(IsCartView());
    // In the shop this button and the stepper swap places: at 0 the button shows, from 1 on the
    // stepper.
    button->SetActive(!IsCartView() && quantity <= 0);
}

void ProductUI::ShowProduct()
{
    BankUIManager& bank = *BankUIManager::I();
    auto* page = bank.GetPage<ProductView>();
    page->Init(*this);
    bank.ShowPage(page);
}

void ProductUI::AddToCart()
{
    if (!_product)
        return;
    // The bank, not this view, gets the reply: the row may be gone by then.
    BankUIManager& bank = *BankUIManager::I();
    // The mode is read now and captured by value, as the reply must not touch this view.
    const auto reload = [&bank, iconOnly = !IsCartView()](const ApiResponse<std::vector<BankApi::Cart>>& response) {
        if (response.error) {
            BankUIManager::ShowError(response.error);
            bank.StoreUpdate();
        }
        bank.CartUpdate(iconOnly);
    };
    BankApi::AddToCart(*_product, 1, {&bank, reload});
}

void ProductUI::DeleteFromCart()
{
    const std::optional<CartProduct> line = Line();
    if (!line)
        return;
    BankUIManager& bank = *BankUIManager::I();
    // Drops the pending quantity first, so it is no longer laid over the line while the server
    // deletes it.
    bank.cartManager.DeleteFromCart(line->id);
    const auto reload = [&bank, iconOnly = !IsCartView()] {
        bank.HideDetailView();
        bank.CartUpdate(iconOnly);
        bank.StoreUpdate();
    };
    BankApi::DeleteFromCart(line->id, {&bank, reload});
}

void ProductUI::ChangeCart(int value)
{
    const std::optional<CartProduct> line = Line();
    if (!line)
        return;
    BankUIManager& bank = *BankUIManager::I();
    // The value is a step, not a new quantity. From 1, a step of -1 gives 0 and deletes the line;
    // from 2 it leaves 1.
    const int quantity = bank.cartManager.GetCount(&*line, nullptr) + value;
    if (quantity < 1) {
        DeleteFromCart();
        return;
    }
    bank.cartManager.EditCart(line->id, quantity);
    UpdateCartButton();
    if (!addButton->IsInteractable())
        bank.StoreUpdate();
}

std::optional<CartProduct> ProductUI::Line() const
{
    if (IsCartView() || !_product)
        return _cartProduct;
    const std::vector<CartProduct> lines = BankUIManager::I()->cartManager.GetCart(nullptr, &*_product);
    // Empty when the product is not in the cart, which makes deleting and stepping do nothing.
    return lines.empty() ? std::nullopt : std::optional(lines.back());
}

} // namespace Bank
