-- The market exchanges souls for goods: a tap on the building opens its menu, the exchange lists the
-- goods with what they cost, and an exchange takes the souls and brings the goods.
launch{profile="veteran", at="city"}
wait_for("CityCore")
wait(1)
local market = find("市集 Lv.20")
if market then
    tap({x=market.x, y=market.y + 50})
else
    open_menu("menu_building_market.ccbi")
end
wait_for("CMMarket")
wait(0.5)
shot("market")
tap("onButtonExchange")
wait_for("CMMarketInfo")
wait(0.5)
shot("market-goods")
local souls = state("city.market.base.general.user.800001")
tap("饭团")
wait(0.2)
tap("onButtonExchange")
wait_for("兑换成功")
shot("market-exchanged")
assert(state("city.market.base.general.user.800001") == souls - 5, "the rice cost five souls")
tap("m_pMenuItemButtonOK")
wait(0.3)
tap("onButtonSamuri")
wait(0.5)
shot("market-samurai")
tap("onButtonWeapon")
wait(0.5)
shot("market-equipment")
