{
  "cardId": 17, "name": "装甲掷弹兵", "spriteFileName": "Panzergrenadierbp.png", "rarity": 3, "texture": "Panzergrenadierbp",
  "descInfo": [
    {"icon": "costCoolIcon.png", "label": "5级起越过路障射击"},
    {"icon": "attackRateIcon.png", "label": "火箭筒专打防御建筑"}
  ]
}
