{
  "cardId": 32, "name": "蜂鸟直升机", "spriteFileName": "HummingBirdbp.png", "rarity": 4, "texture": "HummingBirdbp",
  "descInfo": [
    {"icon": "healthIcon.png", "label": "最怕防空炮"},
    {"icon": "costCoolIcon.png", "label": "无视路障和地雷"},
    {"icon": "attackRateIcon.png", "label": "边飞边打"}
  ]
}
