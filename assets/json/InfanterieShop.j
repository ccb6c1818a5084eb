{
  "cardId": 18, "name": "机枪兵", "spriteFileName": "Infanteriebp.png", "rarity": 3, "texture": "Infanteriebp",
  "descInfo": [
    {"icon": "healthIcon.png", "label": "需要坦克掩护"},
    {"icon": "attackRateIcon.png", "label": "射速极高"}
  ]
}
