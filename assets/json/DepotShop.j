{
  "cardId": 68, "name": "军火库", "spriteFileName": "Ammunition.png", "rarity": 0,
  "descInfo": [
    {"icon": "healthIcon.png", "label": "需要重点保护"},
    {"icon": "attackRateIcon.png", "label": "强化附近的防御建筑"}
  ]
}
