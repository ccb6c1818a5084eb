{
  "cardId": 62, "name": "超级炼油厂", "spriteFileName": "superYT.png", "rarity": 0,
  "descInfo": [
    {"icon": "healthIcon.png", "label": "更加坚固"},
    {"icon": "oilIcon.png", "label": "产量远超普通炼油厂"}
  ]
}
