{
  "cardId": 25, "name": "年兽", "spriteFileName": "nianshoubp.png", "rarity": 5, "texture": "nianshoubp",
  "descInfo": [
    {"icon": "healthIcon.png", "label": "皮糙肉厚"},
    {"icon": "costCoolIcon.png", "label": "纵身越过路障"},
    {"icon": "attackRateIcon.png", "label": "烈焰吞没身边一切"}
  ]
}
